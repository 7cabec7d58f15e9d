# The two commands of the README: `make run` and `make test`. `make` builds both executables.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench fuzz clean web web-serve web-test

all: build

deps:
	@bash scripts/install-deps

# `make` only builds: it never calls the package manager. run, test and bench first install what is missing.
build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: deps build
	./$(BUILD)/incroci

test: deps build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: deps build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	bash scripts/run-benchmarks $(BUILD)

# The fuzz targets for FUZZ_SECONDS each (CI runs them for a minute), built with clang and the sanitizers.
FUZZ_SECONDS ?= 900
fuzz: deps
	@cmake -S . -B build-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINCROCI_FUZZ=ON >/dev/null
	@cmake --build build-asan -j $(JOBS) --target fuzz_SceneLoaderFuzz fuzz_IpuzFuzz fuzz_ScriptFuzz
	bash scripts/fuzz $(FUZZ_SECONDS) build-asan

# The game for a phone's browser, in build-web/site/ (see README): installs what it needs first.
web:
	@bash scripts/build-web

# Serves build-web/site on 127.0.0.1 (WEB_PORT, 8080 when unset) and prints the address.
WEB_PORT ?= 8080
web-serve:
	@test -f build-web/site/index.html || $(MAKE) web
	@node tests/web/serve.mjs build-web/site $(WEB_PORT)

# The browser tests: headless chromium at a phone's size, with touch.
web-test: web
	node --test tests/web/

clean:
	rm -rf $(BUILD) build-asan build-web/game build-web/site
