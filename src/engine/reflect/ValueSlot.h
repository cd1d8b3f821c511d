#pragma once

#include <cstddef>
#include <new>

#include "engine/reflect/ValueType.h"

namespace Vantor {

/// A temporary value of a described type, made and destroyed in one scope: on the stack when it
/// is small. It carries a property's value between its getter and its setter, or an argument
/// into a call.
class ValueSlot {
public:
    explicit ValueSlot(const ValueType& type) : m_Type(type) {
        bool inline_ = type.size <= sizeof(m_Buffer) && type.align <= alignof(std::max_align_t);
        m_At = inline_ ? m_Buffer : ::operator new(type.size, std::align_val_t(type.align));
        try {
            if (type.construct) {
                type.construct(m_At);
            }
        } catch (...) {
            Free();
            throw;
        }
    }
    ~ValueSlot() {
        if (m_Type.destruct) {
            m_Type.destruct(m_At);
        }
        Free();
    }
    ValueSlot(const ValueSlot&) = delete;
    ValueSlot& operator=(const ValueSlot&) = delete;

    void* Get() const noexcept { return m_At; }
    const ValueType& Type() const noexcept { return m_Type; }

private:
    void Free() noexcept {
        if (m_At != m_Buffer) {
            ::operator delete(m_At, std::align_val_t(m_Type.align));
        }
    }

    const ValueType& m_Type;
    void* m_At;
    alignas(std::max_align_t) unsigned char m_Buffer[96];
};

} // namespace Vantor
