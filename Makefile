# Quick start: `make play` runs the game, `make test` runs every test. Both install what is
# missing, configure and build first. `make install PREFIX=...` installs the release build,
# `make package` makes its Debian package in build/release/packages/.

JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
ARGS ?=
# How long `make fuzz` runs each fuzz target, in seconds.
FUZZ_SECONDS ?= 60
# The interface language of `make screenshots` (EN, ZH, RU, ES, DE, PT or FR), as in
# `make screenshots LANG=DE`. The shell's own LANG is a locale such as en_US.UTF-8, not one of
# these, so only a LANG given to make counts.
LANG ?= EN
SCREENSHOT_LANGUAGE := $(if $(filter command line,$(origin LANG)),$(LANG),EN)
# Where `make install` puts the game (DESTDIR=... in front of it stages a packager's tree).
PREFIX ?= /usr/local

.PHONY: deps play test test-asan fuzz soak bench screenshots installed-parts install package check-install format clean

deps:
	@scripts/install-deps

play: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target towerblaze
	./build/release/app/towerblaze $(ARGS)

test: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Each fuzz target over its corpus and then for FUZZ_SECONDS more (`make fuzz FUZZ_SECONDS=600`).
# New inputs and failing ones stay in build/asan/fuzz/long/<target>/, out of the repository.
fuzz: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target fuzz_targets
	@status=0; for program in build/asan/fuzz/*_fuzzer; do \
		name=$$(basename "$$program" _fuzzer); \
		fuzz/run-fuzzer "$$program" "fuzz/corpus/$$name" "build/asan/fuzz/long/$$name" $(FUZZ_SECONDS) || status=1; \
	done; exit $$status

# The long runs: 1000 kills of the save loop (debug build), then 100 levels of the pilot under the
# sanitizers with the memory held flat (scripts/soak).
soak: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS) --target durability_tests
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target towerblaze
	TOWERBLAZE_CRASH_KILLS=1000 ./build/debug/tests/durability/durability_tests
	scripts/soak

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for program in build/release/bench/*_bench; do [ -x "$$program" ] && "$$program"; done; true

# One picture of each screen in build/screenshots/, drawn offscreen where there is no display; the
# game's own settings and progress stay untouched (a throwaway data folder).
screenshots: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target towerblaze
	@data=$$(mktemp -d) && ./build/release/app/towerblaze --screenshots build/screenshots --language $(SCREENSHOT_LANGUAGE) \
		--resolution 1280x720 --data-dir "$$data"; status=$$?; rm -rf "$$data"; exit $$status

# Only what the install holds is built: the game and its manual page.
installed-parts: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target towerblaze towerblaze_man

install: installed-parts
	cmake --install build/release --prefix $(PREFIX)

package: installed-parts
	cd build/release && cpack -G DEB

# Installs, moves, packages and unpacks the game and plays each copy (scripts/check-install).
check-install: deps
	scripts/check-install

format:
	@find app engine framework gameplay crowd content tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format-16 -i

clean:
	rm -rf build
