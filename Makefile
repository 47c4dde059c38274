# The two commands a newcomer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test bench asan setup clean

setup:
	@bash tools/setup.sh

play: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target hospital -j $(JOBS)
	@./build/release/app/hospital $(ARGS)

test: setup
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug -j $(JOBS)

asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
