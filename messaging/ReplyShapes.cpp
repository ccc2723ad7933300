/*
 * Wraps the facade callers' callbacks into the transport's single reply callback, each wrapper
 * picking its part of the body when the reply arrives. An empty callback must stay empty: a lambda
 * around it would look callable and throw when invoked.
 */
#include "messaging/ReplyShapes.hpp"

#include "messaging/json/JSONArray.hpp"

namespace RozIz::Libs {

using Kestrum::NodeRef;

NetworkClient::ReplyCallback WholeReply(NodeCallback cb) { return cb; }

NetworkClient::ReplyCallback DataReply(NodeCallback cb) {
    if (!cb) {
        return {};
    }
    return [cb = std::move(cb)](const NodeRef& reply) { cb(reply["data"]); };
}

NetworkClient::ReplyCallback DataArrayReply(NodeCallback cb) {
    if (!cb) {
        return {};
    }
    return [cb = std::move(cb)](const NodeRef& reply) {
        NodeRef list = reply["data"]->AsArray();
        // An object or a scalar where a list belongs: the caller still gets a list to walk.
        cb(list.IsAbsent() ? NodeRef(Kestrum::JSONArray::Make()) : list);
    };
}

NetworkClient::ReplyCallback IntReply(std::string key, IntCallback cb) {
    if (!cb) {
        return {};
    }
    // The wrapper owns its key, because the reply arrives after the call that named it has
    // returned.
    return [key = std::move(key), cb = std::move(cb)](const NodeRef& reply) { cb(reply[key]->AsInt()); };
}

NetworkClient::ReplyCallback NoArgReply(Callback cb) {
    if (!cb) {
        return {};
    }
    return [cb = std::move(cb)](const NodeRef&) { cb(); };
}

} // namespace RozIz::Libs
