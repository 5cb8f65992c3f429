# The two commands of the README: `make run` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60

.PHONY: deps build run test test-sanitize fuzz bench screenshots clean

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

# The engine and its tests with AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of their own.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DVARNELUX_GUI=OFF -DVARNELUX_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) --target varnelux_tests varnelux-calc
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j2

# Every fuzz harness of fuzz/ for FUZZ_TIME seconds (make fuzz FUZZ_TIME=600).
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVARNELUX_GUI=OFF -DVARNELUX_FUZZ=ON
	cmake --build $(FUZZ_BUILD)
	@sh scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_TIME)

bench: build
	@sh scripts/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
