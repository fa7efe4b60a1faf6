#include "platform/core/Object.h"
#include "platform/core/PooledAllocator.h"
#include "platform/core/VectorSteps.h"

#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define LIFESPAN_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define LIFESPAN_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define LIFESPAN_POISON(block, size) ((void)(block), (void)(size))
#define LIFESPAN_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace platform {
namespace {

// Scenes make and free objects, and their component and child lists, by the thousand. Blocks of
// a few sizes stay on free lists for the whole process, so making or freeing an object or a
// list costs a few instructions and a reloaded scene reuses the memory the last one left warm.
// Objects are made and freed on the frame loop only, as the object table requires. A freed
// block is poisoned for AddressSanitizer until it is handed out again, so a use after free is
// still caught.
constexpr std::size_t GRAIN = 16;     // every block size is a multiple, which keeps blocks aligned
constexpr std::size_t LARGEST = 1024; // bigger objects go to the global heap
constexpr std::size_t SLAB = 256 * 1024;

struct Pools {
    std::vector<void*> freeBlocks[LARGEST / GRAIN];
    std::byte* cursor = nullptr;
    std::size_t left = 0;
};

// Never destroyed: the slabs must outlive every object, whenever the last one goes. The rare
// steps (making the pools, growing a free list) stay out of line, so that taking and giving a
// block save and restore no registers for them.
Pools* thePools = nullptr;

// Every free list starts with room for the blocks a scene's short-lived things give back at
// once (a walker's tree, a round of tweens), so that the first of them to end, mid-frame, does
// not grow it; 32 KB in all.
constexpr std::size_t FIRST_FREE_ROOM = 64;

[[gnu::noinline]] Pools& MakePools() {
    thePools = new Pools;
    for (std::vector<void*>& freeBlocks : thePools->freeBlocks) freeBlocks.reserve(FIRST_FREE_ROOM);
    return *thePools;
}

Pools& ThePools() { return thePools ? *thePools : MakePools(); }

std::size_t BlockSize(std::size_t size) { return (size + GRAIN - 1) / GRAIN * GRAIN; }

void* Carve(Pools& pools, std::size_t block) {
    if (pools.left < block) {
        pools.cursor = static_cast<std::byte*>(::operator new(SLAB));
        pools.left = SLAB;
    }
    void* carved = pools.cursor;
    pools.cursor += block;
    pools.left -= block;
    return carved;
}

} // namespace

void* TakePooledBlock(std::size_t size) {
    if (size == 0 || size > LARGEST) return ::operator new(size);
    Pools& pools = ThePools();
    const std::size_t block = BlockSize(size);
    std::vector<void*>& freeBlocks = pools.freeBlocks[block / GRAIN - 1];
    void* memory;
    if (freeBlocks.empty()) {
        memory = Carve(pools, block);
    } else {
        memory = freeBlocks.back();
        freeBlocks.pop_back();
    }
    LIFESPAN_UNPOISON(memory, block);
    return memory;
}

void GivePooledBlock(void* memory, std::size_t size) {
    if (!memory) return;
    if (size == 0 || size > LARGEST) {
        ::operator delete(memory);
        return;
    }
    const std::size_t block = BlockSize(size);
    LIFESPAN_POISON(memory, block);
    PushRarelyGrowing(ThePools().freeBlocks[block / GRAIN - 1], memory);
}

void* Object::operator new(std::size_t size) { return TakePooledBlock(size); }

void Object::operator delete(void* memory, std::size_t size) { GivePooledBlock(memory, size); }

} // namespace platform
