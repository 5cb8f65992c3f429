# The two commands of the README: `make run` and `make test`.
BUILD ?= build

.PHONY: deps build run test test-slurm bench screenshots clean

deps:
	@sh scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD)

run: build
	@sh scripts/run-example.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

# The Slurm job array of variant runs on a single-node Slurm started here
# (installs slurm-wlm and munge; needs root). Not part of make test.
test-slurm: build
	@sh scripts/test-slurm.sh $(BUILD)

screenshots: build
	@sh scripts/screenshots.sh $(BUILD)

bench: build
	@sh scripts/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
