/* Preloaded into the sanitizer test run only: libraries that SDL and its drivers open with dlopen stay
   loaded until exit, so LeakSanitizer can name them and .ci/lsan.supp can tell their leaks from ours. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
