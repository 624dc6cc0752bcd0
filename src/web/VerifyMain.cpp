// node vorlakin-verify.js FILE: the replay checked as `vorlakin --verify FILE`
// checks it, by the same code, printing the same lines and exiting the same.

#include <cstdio>

#include "app/ReplayRun.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: node vorlakin-verify.js FILE.vkr\n");
        return 2;
    }
    return verifyReplay(argv[1]);
}
