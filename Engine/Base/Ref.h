// Shared ownership on the render thread. `make` hands out an object that lives until the end of the tick; whoever
// wants it longer holds a `Ref`. A plain pointer never owns.
#pragma once

#include <utility>

namespace engine {

class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    int referenceCount() const { return references_; }

private:
    template <class T>
    friend class Ref;

    mutable int references_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) ++object_->references_;
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_) release(object_);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    template <class... Arguments>
    static Ref create(Arguments&&... arguments) {
        return Ref(new T(std::forward<Arguments>(arguments)...));
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    // Inlined, this makes the compiler warn of a use after free that the count rules out.
    [[gnu::noinline]] static void release(const Counted* object) {
        if (--object->references_ == 0) delete object;
    }

    T* object_ = nullptr;
};

// Keeps `object` alive until the end of the tick.
void autorelease(const Counted* object);
void releaseAutoreleased();

template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    const auto object = Ref<T>::create(std::forward<Arguments>(arguments)...);
    autorelease(object.get());
    return object.get();
}

}  // namespace engine
