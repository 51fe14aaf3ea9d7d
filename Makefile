# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= release
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test fuzz clean portable

all: build

deps:
	tools/install-deps

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) --parallel $(JOBS)

run: build
	tools/run-orbilo

test: build
	ctest --preset $(PRESET) --parallel $(JOBS)

# The self-contained folder a user copies to a stick: build/Orbilo-portable/ and its .tar.gz.
portable: build
	cmake --build --preset $(PRESET) --target portable

# The readers under libFuzzer (clang), apart from the normal build: each target runs
# FUZZ_SECONDS and any crash fails. Not part of `make test`.
FUZZ_SECONDS ?= 60
fuzz:
	tools/install-deps --fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DORBILO_FUZZ=ON -DORBILO_BUILD_TESTS=OFF -DORBILO_BUILD_BENCH=OFF
	cmake --build build-fuzz --target orbilo_fuzz_all --parallel $(JOBS)
	tools/fuzz/run-fuzzers build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-debug build-asan build-fuzz
