/*
 * Keeps queues in plain vectors, with new entries at the back and the oldest at the front. Add
 * refuses null and duplicates, so a component waits in a queue at most once.
 */
#pragma once
// First-in-first-out lists of components held by Ref: an entry whose object has gone is skipped.
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace hospital::reflist {

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return item && std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.Get() == item; });
}

template <class T>
void Remove(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [&](const engine::Ref<T>& r) { return r.Get() == item; });
}

// Appends unless already there.
template <class T>
void Add(std::vector<engine::Ref<T>>& list, T* item) {
    if (item && !Holds(list, item)) list.emplace_back(item);
}

// Takes the first living entry out of the list, dropping dead ones before it; null means none was
// left.
template <class T>
T* TakeHead(std::vector<engine::Ref<T>>& list) {
    while (!list.empty()) {
        T* head = list.front().Get();
        list.erase(list.begin());
        if (head) return head;
    }
    return nullptr;
}

// Unlike TakeHead, leaves the returned entry in place, but clears dead entries from the whole
// list.
template <class T>
T* Head(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
    return list.empty() ? nullptr : list.front().Get();
}

}  // namespace hospital::reflist
