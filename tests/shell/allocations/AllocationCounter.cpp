#include "AllocationCounter.h"

#include <cstdlib>

#include "FakePlatform.h"

namespace {

thread_local bool counting = false;
thread_local int counted = 0;
thread_local std::size_t sizes[allocations::kSizesKept];

void note(std::size_t size) {
    if (!counting || fake::busy()) return;
    if (counted < allocations::kSizesKept) sizes[counted] = size;
    ++counted;
}

}  // namespace

namespace allocations {

void start() {
    counted = 0;
    counting = true;
}

void stop() { counting = false; }

int count() { return counted; }

std::size_t size(int i) { return sizes[i]; }

}  // namespace allocations

// GCC says it builds with AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define COUNTING_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COUNTING_UNDER_ASAN 1
#endif
#endif

#if defined(COUNTING_UNDER_ASAN)

// AddressSanitizer owns malloc and operator new and cannot share them; it
// reports every allocation it makes, both kinds, to a hook instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void *, std::size_t),
                                                         void (*onFree)(const volatile void *));
namespace {
void onMalloc(const volatile void *, std::size_t size) { note(size); }
void onFree(const volatile void *) {}
[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}  // namespace

#else

// glibc lets a program replace malloc and keeps its own under these names.
// libstdc++'s operator new allocates through malloc, so it is counted here too.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void __libc_free(void *block);

void *malloc(std::size_t size) noexcept {
    note(size);
    return __libc_malloc(size);
}
void *calloc(std::size_t count, std::size_t size) noexcept {
    note(count * size);
    return __libc_calloc(count, size);
}
void *realloc(void *block, std::size_t size) noexcept {
    note(size);
    return __libc_realloc(block, size);
}
void free(void *block) noexcept { __libc_free(block); }
}

#endif
