# The two commands of the README: `make run` and `make test`.
BUILD ?= build

.PHONY: deps build run test bench screenshots clean

deps:
	@sh scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD)

run: build
	@sh scripts/run-example.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

screenshots: build
	@sh scripts/screenshots.sh $(BUILD)

bench: build
	@sh scripts/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
