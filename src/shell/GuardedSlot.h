#pragma once

#include "shell/FailureHandler.h"

#include <QPointer>

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Wraps one of our slots so that whatever it throws is handled before control goes back into
// Qt's signal delivery: Qt's code must never be unwound by an exception. Like Qt, the slot may
// take fewer arguments than the signal gives; it gets the leading ones.
namespace GuardedSlot {

namespace Detail {

template <class Slot, class Receiver, class Tuple, std::size_t... I>
constexpr bool invocableWith(std::index_sequence<I...>)
{
    if constexpr (std::is_member_function_pointer_v<Slot>)
        return std::is_invocable_v<Slot, Receiver *, std::tuple_element_t<I, Tuple>...>;
    else
        return std::is_invocable_v<Slot, std::tuple_element_t<I, Tuple>...>;
}

// The most leading arguments the slot accepts.
template <class Slot, class Receiver, class Tuple, std::size_t N = std::tuple_size_v<Tuple>>
constexpr std::size_t arity()
{
    if constexpr (invocableWith<Slot, Receiver, Tuple>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N == 0)
        return 0;
    else
        return arity<Slot, Receiver, Tuple, N - 1>();
}

template <class Slot, class Receiver, class Tuple, std::size_t... I>
void call(Slot &slot, Receiver *receiver, Tuple &args, std::index_sequence<I...>)
{
    if constexpr (std::is_member_function_pointer_v<Slot>)
        std::invoke(slot, receiver, std::get<I>(args)...);
    else
        std::invoke(slot, std::get<I>(args)...);
}

} // namespace Detail

template <class T> T *rawPointer(T *pointer)
{
    return pointer;
}
template <class T> T *rawPointer(const QPointer<T> &pointer)
{
    return pointer.data();
}

// A functor for QObject::connect that runs slot on receiver through the failure handler.
// Nothing runs once the receiver is gone, or while the handler waits for the candidate's
// answer about a busy bank (a timer tick then is skipped).
template <class Receiver, class Slot>
auto wrap(FailureHandler &failures, Receiver *receiver, Slot slot)
{
    QPointer<Receiver> alive(receiver);
    return [&failures, alive, slot](auto &&...signalArgs) mutable -> void {
        if (failures.isAsking() || !alive)
            return;
        auto args = std::forward_as_tuple(signalArgs...);
        using Args = decltype(args);
        constexpr std::size_t count = Detail::arity<Slot, Receiver, Args>();
        failures.guard([&] {
            // A retry after a busy bank may find the receiver gone.
            if (alive)
                Detail::call(slot, alive.data(), args, std::make_index_sequence<count>{});
        });
    };
}

} // namespace GuardedSlot
