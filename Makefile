# The two commands. Everything a fresh Debian machine needs is installed by scripts/bootstrap.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: play test build-release build-test bootstrap bench menu-clip clean

bootstrap:
	@scripts/bootstrap

build-release: bootstrap
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-test: bootstrap
	cmake --preset test
	cmake --build --preset test -j $(JOBS)

play: build-release
	./build/release/swarmbound $(ARGS)

test: build-test
	ctest --preset test -j $(JOBS)

# Renders the menus' background clip again (after a change to tools/MenuClip.cpp).
menu-clip: bootstrap
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target swarm_menu_clip
	mkdir -p assets/streaming
	./build/release/tools/swarm_menu_clip assets/streaming/MainScene001.mp4

bench: build-release
	./build/release/bench/swarm_bench_core

clean:
	rm -rf build
