#pragma once
// Every event handler runs through runGuarded: an exception never crosses
// Qt's event loop; its message goes to the error box and the handler simply
// ends there, keeping what it had already changed.
#include <functional>
#include <utility>

void runGuarded(const std::function<void()>& handler);

// Wraps a handler for QObject::connect: guarded(this, &TfMain::JvButton1Click).
template <class Object, class Method>
auto guarded(Object* object, Method method)
{
    return [object, method]() { runGuarded([&] { (object->*method)(); }); };
}

template <class Function>
auto guarded(Function function)
{
    return [function = std::move(function)]() mutable { runGuarded([&] { function(); }); };
}
