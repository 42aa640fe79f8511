# The two commands of the README: `make play` and `make test`. Both install what they need first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# make install: where to (DESTDIR stages the tree for a package).
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: play build install test test-build bench sheets deps test-deps bench-deps clean format docs

# Only what building and playing need; the test and benchmark libraries come with their targets.
deps:
	@scripts/install-deps.sh

test-deps:
	@scripts/install-deps.sh --test

bench-deps:
	@scripts/install-deps.sh --bench

# Release build in build/, the game and its Data folder side by side (no tests).
build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKOLBI_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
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

# Benchmarks measure; they never fail a build.
bench: bench-deps build
	cmake --build build -j $(JOBS) --target benchmarks
	cd build && for b in bench/*; do [ -f "$$b" ] && [ -x "$$b" ] && "$$b"; done; true

# Contact sheets of every world, the piece and the levels, for reviewing the art.
sheets: build
	cmake --build build -j $(JOBS) --target sheets

# Every picture in docs/, made again from the Release build under a virtual X server.
docs: test-deps build
	@scripts/docs.sh build

# Every C++ source of the tree, in one layout (make test checks it: scripts/format.sh --check).
format:
	@scripts/format.sh

clean:
	rm -rf build build-test
