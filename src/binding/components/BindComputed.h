#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindBaseListener.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector2.h"

namespace Vantor {

/// How a computed rule compares the base value with its own.
enum class BindCompare : int32_t { Great = 0, Less = 1, Equal = 2, NotEqual = 3 };

void Describe(TypeBuilder<BindCompare>& type);

/// Whether `value` passes `compare` against `compareValue`.
bool Compares(BindCompare compare, int32_t value, int32_t compareValue) noexcept;

/// Writes a bool key from an int key of the same data: the first rule that holds for the base
/// value gives the bool; when none holds the key keeps what it had.
class BindComputedBoolFromInt final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindComputedBoolFromInt>& type);

    struct ValueRule {
        static void Describe(TypeBuilder<ValueRule>& type);

        std::string desc; ///< A note for designers.
        BindCompare compare = BindCompare::Great;
        int32_t compareValue = 0;
        bool targetValue = false;

        bool operator==(const ValueRule&) const = default;
    };

    std::string key;     ///< The bool key written.
    std::string baseKey; ///< The int key followed.
    std::vector<ValueRule> m_ValueRules;

    void Refresh(int32_t value);

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnBaseChanged(int32_t value, int32_t old, const std::string& key);
};

/// Writes an int key from an int key of the same data, by the first rule that holds.
class BindComputedIntFromInt final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindComputedIntFromInt>& type);

    struct ValueRule {
        static void Describe(TypeBuilder<ValueRule>& type);

        std::string desc;
        BindCompare compare = BindCompare::Great;
        int32_t compareValue = 0;
        int32_t targetValue = 0;

        bool operator==(const ValueRule&) const = default;
    };

    std::string key;
    std::string baseKey;
    std::vector<ValueRule> m_ValueRules;

    void Refresh(int32_t value);

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnBaseChanged(int32_t value, int32_t old, const std::string& key);
};

/// Writes a float key converted from a float key of the same data.
class BindComputedFloatFromFloat final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindComputedFloatFromFloat>& type);

    enum class Operation : int32_t {
        OneMinus = 0, ///< clamp(1 - b, 0, 1)
        Negative = 1,
        Abstract = 2, ///< The absolute value; stored templates use this spelling.
        Remap = 3,    ///< From `remapIn` to `remapOut`, unclamped.
        AnimationCurve = 4,
    };

    std::string key;
    std::string baseKey;
    Operation operate = Operation::OneMinus;
    Vector2 remapIn{0.0f, 1.0f};
    Vector2 remapOut{0.0f, 1.0f};
    Vantor::AnimationCurve animCurve = Vantor::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    float Convert(float value) const;
    void Refresh(float value);

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnBaseChanged(float value, float old, const std::string& key);
};

void Describe(TypeBuilder<BindComputedFloatFromFloat::Operation>& type);

/// Sends a data event when a bool key changes to a rule's value. Only changes after binding
/// count.
class BindComputedEventFromBoolChanged final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindComputedEventFromBoolChanged>& type);

    struct ValueRule {
        static void Describe(TypeBuilder<ValueRule>& type);

        std::string desc;
        bool targetValue = false;
        std::string eventKey;

        bool operator==(const ValueRule&) const = default;
    };

    std::string baseKey;
    std::vector<ValueRule> m_ValueRules;

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnBaseChanged(bool value, bool old, const std::string& key);
};

/// Sends a data event when an int key changes to a rule's value, optionally only from a given
/// value.
class BindComputedEventFromIntChanged final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindComputedEventFromIntChanged>& type);

    struct ValueRule {
        static void Describe(TypeBuilder<ValueRule>& type);

        std::string desc;
        int32_t targetValue = 0;
        int32_t fromValue = 0;
        bool useFromValue = false;
        std::string eventKey;

        bool operator==(const ValueRule&) const = default;
    };

    std::string baseKey;
    std::vector<ValueRule> m_ValueRules;

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnBaseChanged(int32_t value, int32_t old, const std::string& key);
};

/// Sends a data event on every change of a text key.
class BindComputedEventFromStringChanged final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindComputedEventFromStringChanged>& type);

    std::string baseKey;
    std::string eventKey;

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnBaseChanged(SharedText value, SharedText old, const std::string& key);
};

/// Copies one value of the argument of a deferred-bus event into a key of the bound data.
class BindComputedPropertyFromEventPlay final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindComputedPropertyFromEventPlay>& type);

    enum class Type : int32_t { Bool = 0, Int = 1, Float = 2, String = 3 };

    std::string key;      ///< Written in the bound data.
    std::string eventKey; ///< The deferred-bus event followed.
    std::string argKey;   ///< Read from the event's argument.
    Type type = Type::Bool;

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnEventPlay(BindableObject* argument);
};

void Describe(TypeBuilder<BindComputedPropertyFromEventPlay::Type>& type);

} // namespace Vantor
