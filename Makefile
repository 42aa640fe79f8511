# The two commands of the README: `make play` and `make test`. Both install what they need first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# make install: where to (DESTDIR stages the tree for a package).
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: play build install test test-build bench sheets deps test-deps bench-deps clean format docs fuzz

# Only what building and playing need; the test and benchmark libraries come with their targets.
deps:
	@scripts/install-deps.sh

test-deps:
	@scripts/install-deps.sh --test

bench-deps:
	@scripts/install-deps.sh --bench

# Release build in build/ of the game and its Data folder side by side, and nothing else (the
# developer tools are built there on demand: make sheets, make docs).
build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKOLBI_GAME_ONLY=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build build -j $(JOBS)

# PREFIX/bin/kolbi, its data in PREFIX/share/kolbi, the desktop entry, icons and metainfo.
install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

play: build
	cd build && ./kolbi

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer in build-test/, then every test.
test-build: test-deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKOLBI_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build build-test -j $(JOBS)

test: test-build
	cd build-test && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	  ctest --output-on-failure -j $(JOBS) --timeout 120

# Fuzzing (clang, build-fuzz/): every reader of outside data for FUZZ_SECONDS each, from its
# corpus in tests/corpus/<name>/; what reaches new code is merged back, minimised.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps.sh --fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) scripts/fuzz.sh

# Benchmarks measure; they never fail a build.
# A Release build of everything but the tests, in build-bench/; then the game in a real X window
# beside its reference loops, and the frame benchmarks, in one table (docs/performance.md).
bench: bench-deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKOLBI_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build build-bench -j $(JOBS) --target kolbi kolbi_data benchmarks
	@scripts/bench.sh build-bench

# Contact sheets of every world, the piece and the levels, for reviewing the art.
sheets: build
	cmake --build build -j $(JOBS) --target sheets

# Every picture in docs/, made again from the Release build under a virtual X server.
docs: test-deps build
	cmake --build build -j $(JOBS) --target dialog_demo order_form
	@scripts/docs.sh build

# Every C++ source of the tree, in one layout (make test checks it: scripts/format.sh --check).
format:
	@scripts/format.sh

clean:
	rm -rf build build-test build-fuzz build-bench
