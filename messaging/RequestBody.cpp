/*
 * Builds JSON request bodies; keys are copied into strings, so the views passed in need to live
 * only for the call.
 */
#include "messaging/RequestBody.hpp"

#include "messaging/json/JSONObject.hpp"

namespace RozIz::Libs {

Kestrum::NodeRef Body(std::initializer_list<BodyField> fields) {
    auto body = Kestrum::JSONObject::Make();
    for (const auto& [key, value] : fields) {
        body->Add(std::string(key), value);
    }
    return body;
}

Kestrum::NodeRef EmptyObject() { return Kestrum::JSONObject::Make(); }

} // namespace RozIz::Libs
