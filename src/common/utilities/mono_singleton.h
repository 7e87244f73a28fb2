#pragma once

#include "platform/app_state.h"
#include "platform/scene.h"

/// Base of a component T of which a scene has one; a second one destroys its object. An override of OnCreate must
/// call this one.
template <class T>
class MonoSingleton : public Component {
public:
    static Ref<T> Instance() { return AppState<Slot>().Instance; }

    void OnCreate() override {
        if (Instance()) return Destroy(Object());
        AppState<Slot>().Instance = static_cast<T*>(this);
    }

private:
    struct Slot {
        Ref<T> Instance;
    };
};
