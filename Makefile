# Quick start: `make play` runs the game, `make test` runs every test. Both install what is
# missing, configure and build first.

JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory
ARGS ?=

.PHONY: deps play test test-asan bench format clean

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

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for program in build/release/bench/*_bench; do [ -x "$$program" ] && "$$program"; done; true

format:
	@find app engine framework gameplay crowd content tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
