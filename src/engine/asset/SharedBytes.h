#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Vantor {

/// Read-only bytes shared by everything that reads them in place: a bundle, and the text assets
/// and other assets that point into it. The bytes live as long as the last of them.
class SharedBytes : public RefCounted {
public:
    std::span<const uint8_t> Bytes() const noexcept { return {m_Data, m_Size}; }
    size_t Size() const noexcept { return m_Size; }

    /// Maps `length` bytes of a file from `offset` (0: to the end of the file). Nothing is read
    /// until it is used. Raises `IOError` when the file cannot be opened or the range lies
    /// outside it.
    static Ref<SharedBytes> MapFile(const std::string& path, uint64_t offset = 0,
                                    uint64_t length = 0);
    /// Takes the bytes over without copying them.
    static Ref<SharedBytes> Adopt(std::vector<uint8_t> bytes);
    static Ref<SharedBytes> Adopt(std::string bytes);
    static Ref<SharedBytes> Copy(std::span<const uint8_t> bytes);

protected:
    void Set(const uint8_t* data, size_t size) noexcept {
        m_Data = data;
        m_Size = size;
    }

private:
    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
};

} // namespace Vantor
