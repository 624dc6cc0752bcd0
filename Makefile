# Set-up and build on a fresh Debian machine. Run as root, or with sudo.
# `make test CXX=clang++` builds with clang, in a build folder of its own.
ifeq ($(origin CXX),default)
CXX := g++
endif
ifeq ($(origin CC),default)
CC := $(subst g++,gcc,$(subst clang++,clang,$(CXX)))
endif
ifneq ($(findstring clang,$(CXX)),)
BUILD ?= build-clang
endif
BUILD ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Everything the game, its sound maker and its tests need from Debian.
PACKAGES := g++ clang cmake make pkg-config \
	libsdl1.2-compat-dev libsdl-mixer1.2-dev libgl-dev libglu1-mesa-dev libx11-dev libgl1-mesa-dri \
	libstk-dev stk libsndfile1-dev libvorbis-dev libogg-dev \
	libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils sox vorbis-tools \
	librsvg2-bin desktop-file-utils appstream man-db lintian dpkg-dev fakeroot file \
	libfuzzer-14-dev valgrind libxtst-dev

# Read when a build folder is first configured; a folder keeps its compiler.
COMPILERS = CC=$(CC) CXX=$(CXX)

.PHONY: deps build play test sanitize soak bench bench-startup bench-frame package fuzz fuzz-replay clean

deps:
	@missing=$$(dpkg-query -W -f='$${Package} $${db:Status-Abbrev}\n' $(PACKAGES) 2>/dev/null | awk '$$2 != "ii" {print $$1}'; \
	  for p in $(PACKAGES); do dpkg-query -W $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	$(COMPILERS) cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@bash tools/play.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The end-to-end tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	$(COMPILERS) cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DVORLAKIN_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

# A long soak of the real game in a virtual screen, fed seeded random input:
# first the sanitizer build, then a release build whose resident memory is
# sampled. Not part of test: it runs for tens of minutes on a busy machine.
SOAK_FRAMES ?= 20000
SOAK_MEMORY_FRAMES ?= 10000
SOAK_SEED ?= 1
SOAK_TARGETS := vorlakin game_sounds soak_input soak_preload
soak: deps
	$(COMPILERS) cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DVORLAKIN_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS) --target $(SOAK_TARGETS)
	$(COMPILERS) cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD) -j $(JOBS) --target $(SOAK_TARGETS)
	bash tests/e2e/soak/soak.sh sanitized $(BUILD)-asan $(SOAK_FRAMES) $(SOAK_SEED)
	bash tests/e2e/soak/soak.sh memory $(BUILD) $(SOAK_MEMORY_FRAMES) $(SOAK_SEED)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_filter=-Count_; done
	@bash bench/count_instructions.sh $(BUILD)
	@bash bench/game/startup.sh $(BUILD)
	@bash bench/game/frame_profile.sh $(BUILD)

# The real game in Xvfb: start-up step by step; a frame's CPU by object and function.
bench-startup: build
	@bash bench/game/startup.sh $(BUILD)

bench-frame: build
	@bash bench/game/frame_profile.sh $(BUILD)

# A Debian package of the game, left in $(BUILD)/.
package: build
	cd $(BUILD) && cpack

# The game's triangulation against the literal one under libFuzzer, from the
# kept corpus: `make fuzz FUZZ_TIME=1800` runs half an hour; new finds go to
# $(BUILD)-fuzz/corpus, and a difference stops the run with its input saved
# there too (as crash-*; slow inputs as slow-unit-*), not in the source tree.
FUZZ_TIME ?= 60
FUZZ_SOURCES := tests/world/fuzz/TriangulationFuzz.cpp tests/world/TriangulationCases.cpp \
	tests/world/TriangulationReference.cpp src/world/Triangulation.cpp src/world/EdgeGrid.cpp \
	src/world/EdgesAtPoints.cpp src/world/PairSet.cpp src/world/PointStars.cpp src/world/RockCrust.cpp src/shell/Random.cpp
fuzz: deps
	mkdir -p $(BUILD)-fuzz/corpus
	clang++ -std=c++17 -O2 -g -Wall -Wextra -ffp-contract=off -fno-slp-vectorize -fsanitize=fuzzer,address,undefined \
	  -fno-sanitize-recover=undefined -Isrc $$(pkg-config --cflags sdl SDL_mixer) \
	  $(FUZZ_SOURCES) -o $(BUILD)-fuzz/fuzz_triangulation
	$(BUILD)-fuzz/fuzz_triangulation -max_total_time=$(FUZZ_TIME) -timeout=60 -rss_limit_mb=4096 \
	  -artifact_prefix=$(BUILD)-fuzz/ $(BUILD)-fuzz/corpus tests/world/corpus/triangulation

# The replay reader under libFuzzer, from the kept corpus: `make fuzz-replay
# FUZZ_TIME=1800`. New finds go to $(BUILD)-fuzz/replay-corpus and a crash is
# kept there too; `make fuzz-replay FUZZ_MERGE=1` afterwards folds the finds
# into the kept corpus, keeping only inputs that reach something new.
REPLAY_FUZZ_SOURCES := tests/replay/fuzz/ReplayReaderFuzz.cpp src/replay/ReplayReader.cpp \
	src/replay/ReplayWriter.cpp src/input/FrameInput.cpp
REPLAY_CORPUS := tests/replay/corpus
fuzz-replay: deps
	mkdir -p $(BUILD)-fuzz/replay-corpus
	clang++ -std=c++17 -O2 -g -Wall -Wextra -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
	  -Isrc $(REPLAY_FUZZ_SOURCES) -o $(BUILD)-fuzz/fuzz_replay
ifeq ($(FUZZ_MERGE),1)
	$(BUILD)-fuzz/fuzz_replay -merge=1 $(REPLAY_CORPUS) $(BUILD)-fuzz/replay-corpus
else
	$(BUILD)-fuzz/fuzz_replay -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=1024 -max_len=10000 \
	  -artifact_prefix=$(BUILD)-fuzz/replay- $(BUILD)-fuzz/replay-corpus $(REPLAY_CORPUS)
endif

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz
