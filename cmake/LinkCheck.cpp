// Nothing to run: linking one library whole with only its declared dependencies is the check.
int main() { return 0; }
