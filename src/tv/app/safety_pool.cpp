/*
 * Holds back a block of memory that the new-handler frees when an allocation fails, so that the
 * allocation can be tried again; LowMemory then reports the shortage until the block is reserved
 * anew or released.
 */
#include "tv/app/safety_pool.h"

#include <new>

namespace tv {

namespace {

char* pool = nullptr;
bool installed = false;
bool given = false;  // the pool was given up to satisfy an allocation
bool forced = false;
std::new_handler previous = nullptr;

void GiveUpPool() {
    // With nothing left to free, returning would make operator new retry without end.
    if (pool == nullptr) throw std::bad_alloc();
    delete[] pool;
    pool = nullptr;
    given = true;
}

}  // namespace

void ReserveSafetyPool() {
    if (!installed) {
        previous = std::set_new_handler(GiveUpPool);
        installed = true;
    }
    if (pool == nullptr) {
        pool = new (std::nothrow) char[SafetyPoolSize];
        if (pool != nullptr) given = false;
    }
}

void ReleaseSafetyPool() {
    delete[] pool;
    pool = nullptr;
    given = false;
    if (installed) {
        std::set_new_handler(previous);
        installed = false;
    }
}

bool LowMemory() { return forced || given; }

void ForceLowMemory(bool on) { forced = on; }

}  // namespace tv
