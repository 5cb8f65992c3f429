# The two commands of the README: `make run` and `make test`. Each installs
# what it needs (scripts/install-deps.sh), builds what it needs
# (scripts/build.sh) and prints a short line per step; the full logs go to
# files in the build folder.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60

.PHONY: deps build run test test-slurm test-sanitize fuzz bench screenshots clean

deps:
	@sh scripts/install-deps.sh all $(BUILD)/install.log

# Everything: engine, command line, desktop program, tests and benches.
build: deps
	@sh scripts/build.sh $(BUILD) gui

# The desktop program on the example where there is a display, else the
# example through varnelux-calc.
run:
	@sh scripts/run-example.sh $(BUILD)

# Everything built, every test run.
test:
	@sh scripts/test.sh $(BUILD)

# The Slurm job array of variant runs on a single-node Slurm started here
# (installs slurm-wlm and munge; needs root). Not part of make test.
test-slurm: build
	@sh scripts/test-slurm.sh $(BUILD)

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

bench:
	@sh scripts/install-deps.sh engine $(BUILD)/install.log
	@sh scripts/build.sh $(BUILD) engine $$(cd bench && ls *.cpp | sed 's/\.cpp$$//')
	@sh scripts/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
