#pragma once

#include <string_view>

namespace Vantor {

class GameObject;
class Object;

/// `GameObject::SendMessage` with an object argument: each component's method of that name that
/// takes one object of a class `value` is (or derives from) receives it, else one of that name
/// that takes none; a component's failure is logged. With `requireReceiver`, no receiver at all
/// is an error.
void SendObjectMessage(GameObject& object, std::string_view method, Object* value,
                       bool requireReceiver = false);

} // namespace Vantor
