#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor {

/// A place where a lower library takes a service that a library above it provides: the lower one
/// declares the slot, the application's start-up fills it. Every slot joins one list as it is
/// made, so that the application can check that none of them is left empty.
class ServiceSlotBase {
public:
    ServiceSlotBase(const ServiceSlotBase&) = delete;
    ServiceSlotBase& operator=(const ServiceSlotBase&) = delete;

    /// The slot's name, "Class.member".
    const std::string& name() const noexcept { return m_Name; }
    virtual bool filled() const noexcept = 0;

    /// Every slot of the libraries loaded, in the order they were made.
    static const std::vector<const ServiceSlotBase*>& All();

protected:
    explicit ServiceSlotBase(std::string_view name);
    virtual ~ServiceSlotBase();

private:
    std::string m_Name;
};

/// A slot holding a `T` that tests true once installed: a pointer, a `Ref`, a `std::function`.
template <class T>
class ServiceSlot final : public ServiceSlotBase {
public:
    explicit ServiceSlot(std::string_view name) : ServiceSlotBase(name) {}

    /// Fills the slot; an empty value empties it again.
    void Install(T service) { m_Service = std::move(service); }
    const T& get() const noexcept { return m_Service; }
    bool filled() const noexcept override { return static_cast<bool>(m_Service); }

private:
    T m_Service{};
};

} // namespace Vantor
