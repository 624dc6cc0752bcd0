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
	libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils sox vorbis-tools

# Read when a build folder is first configured; a folder keeps its compiler.
COMPILERS = CC=$(CC) CXX=$(CXX)

.PHONY: deps build play test sanitize bench clean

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

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(BUILD)-asan
