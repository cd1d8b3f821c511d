#pragma once

#include <utility>
#include <vector>

namespace Vantor {

/// Lends a kept vector to one call, empty, and takes it back with its capacity when the call ends,
/// so that work repeated every frame allocates nothing once warm. A call nested inside the first
/// borrows an empty vector of its own, and its capacity is given up.
template <typename T>
class Scratch {
public:
    explicit Scratch(std::vector<T>& home) : m_Home(home), m_Items(std::move(home)) {
        m_Items.clear();
    }
    ~Scratch() {
        m_Items.clear();
        m_Home = std::move(m_Items);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() noexcept { return m_Items; }
    std::vector<T>* operator->() noexcept { return &m_Items; }

private:
    std::vector<T>& m_Home;
    std::vector<T> m_Items;
};

} // namespace Vantor
