# The two commands of the README: `make run` and `make test`. Each installs
# what it needs (scripts/install-deps.sh), builds what it needs
# (scripts/build.sh) and prints a short line per step; the full logs go to
# files in the build folder.
BUILD ?= build

.PHONY: deps build run test bench clean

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

bench:
	@sh scripts/install-deps.sh engine $(BUILD)/install.log
	@sh scripts/build.sh $(BUILD) engine $$(cd bench && ls *.cpp | sed 's/\.cpp$$//')
	@sh scripts/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
