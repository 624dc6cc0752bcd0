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
# The browser build's folder (make web).
WEB_BUILD := build-web
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# What building and playing need from Debian: the compiler, the libraries the
# game calls and those the sound maker makes its files with.
PLAY_PACKAGES := g++ cmake make pkg-config \
	libsdl1.2-compat-dev libsdl-mixer1.2-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri \
	libstk-dev stk libsndfile1-dev libvorbis-dev libogg-dev librsvg2-bin \
	libcli11-dev libinih-dev libenet-dev \
	libsdl-ttf2.0-dev fonts-dejavu-core
# The virtual screen that `make play` falls back to without a display.
DEMO_PACKAGES := xvfb xauth xdotool imagemagick x11-utils
# The browser build and its test in a real browser.
WEB_PACKAGES := emscripten chromium
# And what the tests, the benchmarks, the fuzzer and the package need besides.
TEST_PACKAGES := $(PLAY_PACKAGES) $(DEMO_PACKAGES) clang libx11-dev libxtst-dev \
	libgtest-dev libbenchmark-dev sox vorbis-tools \
	libsdl1.2-compat-shim desktop-file-utils libglib2.0-bin appstream man-db lintian dpkg-dev fakeroot file \
	libfuzzer-14-dev valgrind openbox bash-completion \
	$(WEB_PACKAGES)

# Read when a build folder is first configured; a folder keeps its compiler.
COMPILERS = CC=$(CC) CXX=$(CXX)
# The first build folder makes the sounds; the others copy them from it.
SOUNDS_BUILD := build
CONFIGURE = $(COMPILERS) cmake -S . -B

# Installs the Debian packages of the list $(1) that are missing.
define install_missing
	@missing=$$(dpkg-query -W -f='$${Package} $${db:Status-Abbrev}\n' $(1) 2>/dev/null | awk '$$2 != "ii" {print $$1}'; \
	  for p in $(1); do dpkg-query -W $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

# A second compiler proves exactness only (VORLAKIN_TESTS in CMakeLists.txt).
ifneq ($(BUILD),$(SOUNDS_BUILD))
BUILD_OPTIONS += -DVORLAKIN_SOUNDS_FROM=$(abspath $(SOUNDS_BUILD))/game
endif
ifneq ($(findstring clang,$(CXX)),)
BUILD_OPTIONS += -DVORLAKIN_TESTS=exactness
endif
# The first build folder tests the browser build too (tests/web/).
ifeq ($(BUILD),$(SOUNDS_BUILD))
BUILD_OPTIONS += -DVORLAKIN_WEB_TESTS=ON -DVORLAKIN_WEB_BUILD=$(abspath $(WEB_BUILD))
TEST_NEEDS += web
endif
WERROR ?= OFF

.PHONY: deps deps-play sounds build web play test sanitize soak bench bench-build bench-startup bench-frame bench-guided bench-verify bench-net package fuzz fuzz-replay fuzz-net clean

deps:
	$(call install_missing,$(TEST_PACKAGES))

deps-play:
	$(call install_missing,$(PLAY_PACKAGES) $(if $(DISPLAY),,$(DEMO_PACKAGES)))

# The sounds, made once by the first build folder's sound maker (g++).
sounds: deps-play
	CC=gcc CXX=g++ cmake -S . -B $(SOUNDS_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  $(if $(wildcard $(SOUNDS_BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build $(SOUNDS_BUILD) -j $(JOBS) --target game_sounds

# The game as a web page, from the same sources, by Debian's emscripten
# (docs/web.md). Its optimiser needs Debian's own node modules.
web: sounds
	$(call install_missing,emscripten)
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DVORLAKIN_SOUNDS_FROM=$(abspath $(SOUNDS_BUILD))/game
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# The game and its sounds alone: no test tools, no tests.
play: deps-play
	$(CONFIGURE) $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target vorlakin game_sounds $(if $(DISPLAY),,frame_counter)
	@bash tools/play.sh $(BUILD)

# Everything a test run needs.
build: deps $(if $(filter $(SOUNDS_BUILD),$(BUILD)),,sounds)
	$(CONFIGURE) $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON -DVORLAKIN_WERROR=$(WERROR) $(BUILD_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)

test: build $(TEST_NEEDS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The stand-in tests and the real game again, under AddressSanitizer and
# UndefinedBehaviorSanitizer.
sanitize: deps sounds
	$(CONFIGURE) $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DVORLAKIN_SANITIZE=ON -DBUILD_TESTING=ON -DVORLAKIN_WERROR=$(WERROR) \
	  -DVORLAKIN_SOUNDS_FROM=$(abspath $(SOUNDS_BUILD))/game $(filter -DVORLAKIN_TESTS=%,$(BUILD_OPTIONS))
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

# A long soak of the real game in a virtual screen, fed seeded random input:
# first the sanitizer build, then a release build whose resident memory is
# sampled. Not part of test: it runs for tens of minutes on a busy machine.
SOAK_FRAMES ?= 20000
SOAK_MEMORY_FRAMES ?= 10000
SOAK_SEED ?= 1
SOAK_TARGETS := vorlakin game_sounds soak_input soak_preload
soak: deps sounds
	$(CONFIGURE) $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DVORLAKIN_SANITIZE=ON -DBUILD_TESTING=ON \
	  -DVORLAKIN_SOUNDS_FROM=$(abspath $(SOUNDS_BUILD))/game
	cmake --build $(BUILD)-asan -j $(JOBS) --target $(SOAK_TARGETS)
	$(CONFIGURE) $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON $(BUILD_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS) --target $(SOAK_TARGETS)
	bash tests/e2e/soak/soak.sh sanitized $(BUILD)-asan $(SOAK_FRAMES) $(SOAK_SEED)
	bash tests/e2e/soak/soak.sh memory $(BUILD) $(SOAK_MEMORY_FRAMES) $(SOAK_SEED)

bench-build: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks

bench: bench-build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" --benchmark_filter=-Count_; done
	@bash bench/count_instructions.sh $(BUILD)
	@bash bench/game/startup.sh $(BUILD)
	@bash bench/game/frame_profile.sh $(BUILD)
	@bash bench/game/guided_pace.sh $(BUILD)
	@bash bench/game/verify_pace.sh $(BUILD)
	@bash bench/net/net_pace.sh $(BUILD)

# The real game in Xvfb: start-up step by step; a frame's CPU by object and
# function; guided play's steps and pictures a second; --verify's pace, in
# times the game's own, on the kept replays and a match recorded in Xvfb.
bench-startup: bench-build
	@bash bench/game/startup.sh $(BUILD)

bench-frame: bench-build
	@bash bench/game/frame_profile.sh $(BUILD)

bench-guided: bench-build
	@bash bench/game/guided_pace.sh $(BUILD)

bench-verify: build
	@bash bench/game/verify_pace.sh $(BUILD)

# Network play on 127.0.0.1 in Xvfb: the bytes a second each side sends, the
# game's time direct and through a slow or lossy relay, a spectator's
# catch-up scaled to a 10-minute game. Some minutes.
bench-net: build
	@bash bench/net/net_pace.sh $(BUILD)

# A Debian package of the game, built as Debian builds one (GCC, Debian's
# flags, hardening included) in a build folder of its own, and left there.
package: deps
	JOBS=$(JOBS) sh dist/build_package.sh build-package

# The game's triangulation against the literal one under libFuzzer, from the
# kept corpus: `make fuzz FUZZ_TIME=1800` runs half an hour; new finds go to
# $(BUILD)-fuzz/corpus, and a difference stops the run with its input saved
# there too (as crash-*; slow inputs as slow-unit-*), not in the source tree.
# The build folder is clang's whatever CXX says: libFuzzer comes with clang.
FUZZ_TIME ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAKIN_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_triangulation
	mkdir -p $(BUILD)-fuzz/corpus
	$(BUILD)-fuzz/fuzz_triangulation -max_total_time=$(FUZZ_TIME) -timeout=60 -rss_limit_mb=4096 \
	  -artifact_prefix=$(BUILD)-fuzz/ $(BUILD)-fuzz/corpus tests/world/triangulation/corpus

# The replay reader under libFuzzer, from the kept corpus: `make fuzz-replay
# FUZZ_TIME=1800`. New finds go to $(BUILD)-fuzz/replay-corpus and a crash is
# kept there too; `make fuzz-replay FUZZ_MERGE=1` afterwards folds the finds
# into the kept corpus, keeping only inputs that reach something new.
REPLAY_CORPUS := tests/replay/corpus
fuzz-replay: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAKIN_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_replay
	mkdir -p $(BUILD)-fuzz/replay-corpus
ifeq ($(FUZZ_MERGE),1)
	$(BUILD)-fuzz/fuzz_replay -merge=1 $(REPLAY_CORPUS) $(BUILD)-fuzz/replay-corpus
else
	$(BUILD)-fuzz/fuzz_replay -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=1024 -max_len=10000 \
	  -artifact_prefix=$(BUILD)-fuzz/replay- $(BUILD)-fuzz/replay-corpus $(REPLAY_CORPUS)
endif

# The network message decoder under libFuzzer, from the kept corpus: `make
# fuzz-net FUZZ_TIME=1800`; `FUZZ_MERGE=1` folds new finds into the corpus.
NET_CORPUS := tests/net/corpus
fuzz-net: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLAKIN_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_net_message
	mkdir -p $(BUILD)-fuzz/net-corpus
ifeq ($(FUZZ_MERGE),1)
	$(BUILD)-fuzz/fuzz_net_message -merge=1 $(NET_CORPUS) $(BUILD)-fuzz/net-corpus
else
	$(BUILD)-fuzz/fuzz_net_message -max_total_time=$(FUZZ_TIME) -timeout=10 -rss_limit_mb=1024 -max_len=2048 \
	  -artifact_prefix=$(BUILD)-fuzz/net- $(BUILD)-fuzz/net-corpus $(NET_CORPUS)
endif

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz build-package $(WEB_BUILD)
