#pragma once
// A pool that owns every item it has made, handed out ("out") or held: it makes items from one
// origin through a generator, hands them out, takes them back and gives them up through a
// terminator, keeping out + held within Capacity.
//
// Awkward cases:
// - A throwing get or return hook (the pool's or the item's) reaches the caller, but the pool stays
//   whole first: the item ends up held (Get, Return, ReturnAll), or given up (Terminate, Clear);
//   it is never both out and held, and never lost. ReturnAll and Clear finish every item and then
//   rethrow the first exception.
// - Generator, generate hooks, terminate hooks and the terminator never reach the caller: their
//   exceptions are logged.
// - An engine item (scene object or component) whose destruction took effect behind the pool's
//   back is dropped wherever the pool meets it, without hooks or terminator: it is gone already.
// - Capacity sums that would pass Limit are refused with the "greater than" line.
// - Hooks are virtual, but a base constructor cannot reach a derived pool's overrides; a derived
//   pool whose hooks must see the starting items passes capacity 0 to this constructor and calls
//   Fill(capacity) at the end of its own.
// - Dropping a pool without Clear leaves its items alive.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Tracked.h"
#include "sdk/foundation/pool/IPoolBase.h"
#include "sdk/foundation/pool/IPoolObject.h"

namespace Halvern {

template <class T>
class PoolBase : public IPoolBase {
    static_assert(std::is_class_v<T>);

    struct Held {
        T* item = nullptr;
        std::shared_ptr<engine::TrackedHandle> handle;  // engine items only: tells when one is gone
    };

public:
    static constexpr int Limit = 2147483591;
    using Generator = std::function<T*(T*)>;
    using Terminator = std::function<void(T*)>;
    using Comparison = std::function<int(T*, T*)>;

    PoolBase(T* origin, Generator generator, Terminator terminator, int capacity)
        : Origin(origin), _generator(std::move(generator)), _terminator(std::move(terminator)) {
        if (!_generator) throw std::invalid_argument("PoolBase : generator is null");
        if (!_terminator) throw std::invalid_argument("PoolBase : terminator is null");
        Fill(capacity);
    }
    ~PoolBase() override = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    T* Origin = nullptr;

    int Capacity() const { return _capacity; }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int ActiveCount() const { return static_cast<int>(_actives.size()); }
    int InactiveCount() const { return static_cast<int>(_inactives.size()); }
    int AvailableCount() const { return _capacity - ActiveCount(); }
    int EmptyCount() const { return _capacity - Count(); }

    // The most recently returned held item, else a new one; null when none can be had.
    T* Get(bool increaseCapacity = false) {
        Held entry;
        while (!_inactives.empty() && !entry.item) {
            Held back = std::move(_inactives.back());
            _inactives.pop_back();
            if (Alive(back)) entry = std::move(back);
        }
        if (!entry.item) {
            if (increaseCapacity && EmptyCount() < 1) ResizeWide(static_cast<std::int64_t>(_capacity) + 1);
            if (EmptyCount() < 1 || !TryGenerate(entry)) return nullptr;
        }
        T* item = entry.item;
        AddActive(item, std::move(entry.handle));
        try {
            GetEvent(item);
        } catch (...) {
            if (auto it = _actives.find(item); it != _actives.end()) {
                _inactives.push_back(Held{item, std::move(it->second)});
                _actives.erase(it);
            }
            throw;
        }
        return item;
    }

    // Ignored unless the item is out.
    void Return(T* item) {
        if (!item) return;
        auto it = _actives.find(item);
        if (it == _actives.end()) return;
        Held entry = TakeActive(it);
        if (!Alive(entry)) return;
        try {
            ReturnEvent(item);
        } catch (...) {
            _inactives.push_back(std::move(entry));
            throw;
        }
        _inactives.push_back(std::move(entry));
    }

    void ReturnAll() {
        std::exception_ptr first;
        std::vector<Held> outs = TakeActives();
        for (Held& entry : outs) {
            if (!Alive(entry)) continue;
            try {
                ReturnEvent(entry.item);
            } catch (...) {
                if (!first) first = std::current_exception();
            }
            _inactives.push_back(std::move(entry));
        }
        if (first) std::rethrow_exception(first);
    }

    // Gives one item up for good, out or held; the capacity stays.
    void Terminate(T* item) {
        if (!item) return;
        if (auto it = _actives.find(item); it != _actives.end()) {
            Held entry{item, std::move(it->second)};
            _actives.erase(it);
            if (!Alive(entry)) return;
            std::exception_ptr failed;
            try {
                ReturnEvent(item);
            } catch (...) {
                failed = std::current_exception();
            }
            TerminateEvent(item);
            if (failed) std::rethrow_exception(failed);
            return;
        }
        auto held = std::find_if(_inactives.begin(), _inactives.end(), [&](const Held& h) { return h.item == item; });
        if (held == _inactives.end()) return;
        Held entry = std::move(*held);
        _inactives.erase(held);
        if (Alive(entry)) TerminateEvent(item);
    }

    bool Contains(const T* item) const {
        if (!item) return false;
        if (_actives.contains(const_cast<T*>(item))) return true;
        return std::any_of(_inactives.begin(), _inactives.end(), [&](const Held& h) { return h.item == item; });
    }

    // Makes `count` new held items; all or nothing as far as room goes (a failed generation still
    // counts as one of them).
    void Prepare(int count, bool increaseCapacity) {
        if (count <= 0) return;
        if (increaseCapacity && EmptyCount() < count) ResizeWide(static_cast<std::int64_t>(_capacity) + count);
        if (EmptyCount() < count) return;
        const int needed = InactiveCount() + count;
        if (static_cast<int>(_inactives.capacity()) < needed)
            _inactives.reserve(static_cast<std::size_t>(GetOptimalCapacity(needed)));
        for (int i = 0; i < count; ++i) {
            Held entry;
            if (!TryGenerate(entry)) continue;
            try {
                ReturnEvent(entry.item);
            } catch (...) {
                _inactives.push_back(std::move(entry));
                throw;
            }
            _inactives.push_back(std::move(entry));
        }
    }

    virtual void Resize(int capacity, bool trimExcess) {
        if (capacity < 0) throw std::out_of_range("capacity");
        if (capacity == _capacity) return;
        if (capacity > Limit) {
            LogGreater(capacity);
            return;
        }
        if (capacity < ActiveCount()) return;
        const bool growing = capacity > _capacity;
        _capacity = capacity;
        if (growing) return;
        DropDeadHeld();
        const int excess = Count() - _capacity;
        if (excess > 0) {
            const auto from = _inactives.end() - std::min(excess, InactiveCount());
            std::vector<Held> gone(std::make_move_iterator(from), std::make_move_iterator(_inactives.end()));
            _inactives.erase(from, _inactives.end());
            for (Held& entry : gone) TerminateEvent(entry.item);
        }
        if (trimExcess) TrimExcess();
    }

    // Gives up every item; the capacity stays.
    virtual void Clear(bool trimExcess) {
        std::exception_ptr first;
        for (Held& entry : TakeActives()) {
            if (!Alive(entry)) continue;
            try {
                ReturnEvent(entry.item);
            } catch (...) {
                if (!first) first = std::current_exception();
            }
            TerminateEvent(entry.item);
        }
        std::vector<Held> held = std::move(_inactives);
        _inactives.clear();
        for (Held& entry : held)
            if (Alive(entry)) TerminateEvent(entry.item);
        if (trimExcess) TrimExcess();
        if (first) std::rethrow_exception(first);
    }

    void TrimExcess() {
        _actives.rehash(0);
        _spareNodes.clear();
        _spareNodes.shrink_to_fit();
        std::vector<Held> trimmed;
        trimmed.reserve(static_cast<std::size_t>(GetOptimalCapacity(InactiveCount())));
        std::move(_inactives.begin(), _inactives.end(), std::back_inserter(trimmed));
        _inactives = std::move(trimmed);
    }

    // After sorting, the last held item is handed out next.
    void SortInactives(const Comparison& comparison) {
        DropDeadHeld();
        std::stable_sort(_inactives.begin(), _inactives.end(),
                         [&](const Held& a, const Held& b) { return comparison(a.item, b.item) < 0; });
    }

    // Live views (no copy); the pool must not change while one is walked.
    class ActiveView {
    public:
        using Map = std::unordered_map<T*, std::shared_ptr<engine::TrackedHandle>>;
        struct iterator {
            typename Map::const_iterator it;
            T* operator*() const { return it->first; }
            iterator& operator++() { ++it; return *this; }
            bool operator!=(const iterator& o) const { return it != o.it; }
            bool operator==(const iterator& o) const { return it == o.it; }
        };
        explicit ActiveView(const Map& map) : _map(map) {}
        iterator begin() const { return {_map.begin()}; }
        iterator end() const { return {_map.end()}; }

    private:
        const Map& _map;
    };
    class InactiveView {
    public:
        struct iterator {
            typename std::vector<Held>::const_iterator it;
            T* operator*() const { return it->item; }
            iterator& operator++() { ++it; return *this; }
            bool operator!=(const iterator& o) const { return it != o.it; }
            bool operator==(const iterator& o) const { return it == o.it; }
        };
        explicit InactiveView(const std::vector<Held>& list) : _list(list) {}
        iterator begin() const { return {_list.begin()}; }
        iterator end() const { return {_list.end()}; }

    private:
        const std::vector<Held>& _list;
    };

    ActiveView GetActives() const { return ActiveView(_actives); }
    InactiveView GetInactives() const { return InactiveView(_inactives); }
    std::vector<T*> CloneActives() const {
        std::vector<T*> out;
        out.reserve(_actives.size());
        for (const auto& [item, handle] : _actives) out.push_back(item);
        return out;
    }
    std::vector<T*> CloneInactives() const {
        std::vector<T*> out;
        out.reserve(_inactives.size());
        for (const Held& h : _inactives) out.push_back(h.item);
        return out;
    }

    // The storage size used for `count` items: at least 4, a power of two, at most Limit.
    static int GetOptimalCapacity(int count) {
        if (count < 4) return 4;
        if (count >= Limit) return Limit;
        std::int64_t size = 4;
        while (size < count) size *= 2;
        return static_cast<int>(std::min<std::int64_t>(size, Limit));
    }
    // Only a plain null; an engine thing that was destroyed is not null here.
    static bool IsTrueNull(const T* obj) { return obj == nullptr; }

    // IPoolBase: items of another type count as none.
    bool Contains(IPoolObject* item) const override { return Contains(FromPoolObject(item)); }
    void Return(IPoolObject* item) override { Return(FromPoolObject(item)); }
    void Terminate(IPoolObject* item) override { Terminate(FromPoolObject(item)); }

protected:
    virtual void OnGenerate(T* /*item*/) {}
    virtual void OnGet(T* /*item*/) {}
    virtual void OnReturn(T* /*item*/) {}
    virtual void OnTerminate(T* /*item*/) {}

    // Resize(capacity) and Prepare(capacity): a new pool is full. A refused capacity is logged once.
    void Fill(int capacity) {
        Resize(capacity, false);
        if (_capacity == capacity) Prepare(capacity, true);
    }

private:
    static constexpr bool kTracked = std::is_base_of_v<engine::Tracked, T>;

    static bool Alive(const Held& h) {
        if constexpr (kTracked) return h.handle && h.handle->ptr != nullptr;
        else return h.item != nullptr;
    }
    static IPoolObject* AsPoolObject(T* item) {
        if constexpr (std::is_base_of_v<IPoolObject, T>) return item;
        else if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<IPoolObject*>(item);
        else return nullptr;
    }
    static T* FromPoolObject(IPoolObject* item) {
        if constexpr (std::is_base_of_v<IPoolObject, T>) return dynamic_cast<T*>(item);
        else if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<T*>(item);
        else return nullptr;
    }

    bool TryGenerate(Held& out) {
        T* item = nullptr;
        try {
            item = _generator(Origin);
            if (!item) return false;
            GenerateEvent(item);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            if (item) TerminateEvent(item);
            return false;
        } catch (...) {
            engine::Log::Exception("PoolBase : the generator threw a non-standard exception");
            if (item) TerminateEvent(item);
            return false;
        }
        out.item = item;
        if constexpr (kTracked) out.handle = static_cast<engine::Tracked*>(item)->Handle();
        return true;
    }
    void GenerateEvent(T* item) {
        IPoolObject* po = AsPoolObject(item);
        if (po) po->SetOwnPool(this);
        OnGenerate(item);
        if (po) po->OnGenerate();
    }
    void GetEvent(T* item) {
        OnGet(item);
        if (IPoolObject* po = AsPoolObject(item)) po->OnGet();
    }
    void ReturnEvent(T* item) {
        OnReturn(item);
        if (IPoolObject* po = AsPoolObject(item)) po->OnReturn();
    }
    // Never throws.
    void TerminateEvent(T* item) {
        IPoolObject* po = AsPoolObject(item);
        Guard([&] {
            OnTerminate(item);
            if (po) po->OnTerminate();
        });
        if (po) po->SetOwnPool(nullptr);
        Guard([&] { _terminator(item); });
    }
    template <class F>
    static void Guard(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        } catch (...) {
            engine::Log::Exception("PoolBase : a terminate step threw a non-standard exception");
        }
    }

    using ActiveMap = std::unordered_map<T*, std::shared_ptr<engine::TrackedHandle>>;
    // Map nodes are kept for reuse, so a Get and Return pair allocates nothing once warm.
    void AddActive(T* item, std::shared_ptr<engine::TrackedHandle> handle) {
        if (_spareNodes.empty()) {
            _actives.emplace(item, std::move(handle));
            return;
        }
        auto node = std::move(_spareNodes.back());
        _spareNodes.pop_back();
        node.key() = item;
        node.mapped() = std::move(handle);
        _actives.insert(std::move(node));
    }
    Held TakeActive(typename ActiveMap::iterator it) {
        auto node = _actives.extract(it);
        Held entry{node.key(), std::move(node.mapped())};
        _spareNodes.push_back(std::move(node));
        return entry;
    }

    std::vector<Held> TakeActives() {
        std::vector<Held> out;
        out.reserve(_actives.size());
        for (auto& [item, handle] : _actives) out.push_back(Held{item, std::move(handle)});
        _actives.clear();
        return out;
    }
    void DropDeadHeld() {
        std::erase_if(_inactives, [](const Held& h) { return !Alive(h); });
    }
    void ResizeWide(std::int64_t capacity) {
        if (capacity > Limit) LogGreater(capacity);
        else Resize(static_cast<int>(capacity), false);
    }
    static void LogGreater(std::int64_t capacity) {
        engine::Log::Info("Resize : capacity greater than Limit(" + std::to_string(capacity) + "/" +
                          std::to_string(Limit) + ")");
    }

    Generator _generator;
    Terminator _terminator;
    int _capacity = 0;
    std::unordered_map<T*, std::shared_ptr<engine::TrackedHandle>> _actives;
    std::vector<Held> _inactives;
    std::vector<typename ActiveMap::node_type> _spareNodes;
};

}  // namespace Halvern
