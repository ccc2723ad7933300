/*
 * Reads typed values out of a request body. Each reader first gets its node from Scalar, which
 * settles the cases that are the same for all, and then decides by the node's type. The accepted
 * forms differ: Long and Real also parse strings, Flag does not. A missing member and a malformed
 * one both read as nullopt, so a caller with an optional member must test for the key first.
 */
#include "server/accounts/RequestFields.hpp"

#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONObject.hpp"
#include "messaging/json/NumberText.hpp"

#include <cmath>

namespace server::accounts {
namespace {

using Kestrum::JSONBinaryTag;
using Kestrum::JSONData;
using Kestrum::JSONObject;

// Gives nullptr for a body that is not an object, a missing key, a container or a null, so the
// readers need a single check.
[[nodiscard]] std::shared_ptr<JSONData> Scalar(const Kestrum::NodeRef& body, std::string_view key) {
    const auto object = body.As<JSONObject>();
    if (object == nullptr) {
        return nullptr;
    }
    const Kestrum::NodeRef* member = object->Find(key);
    if (member == nullptr) {
        return nullptr;
    }
    auto data = member->As<JSONData>();
    return data != nullptr && !data->IsNull() ? data : nullptr;
}

} // namespace

std::optional<std::string> RequestFields::Text(const Kestrum::NodeRef& body, std::string_view key) {
    return Text(body, key, MaxTextBytes);
}

std::optional<std::string> RequestFields::Text(const Kestrum::NodeRef& body, std::string_view key,
                                               std::size_t maxBytes) {
    const auto data = Scalar(body, key);
    if (data == nullptr) {
        return std::nullopt;
    }
    std::string text = data->Value();
    // The limit counts bytes, not characters, and a text of exactly maxBytes passes.
    if (text.size() > maxBytes) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::int64_t> RequestFields::Long(const Kestrum::NodeRef& body, std::string_view key) {
    const auto data = Scalar(body, key);
    if (data == nullptr) {
        return std::nullopt;
    }
    if (data->IsInteger()) {
        return data->IntegerData();
    }
    // Real nodes are refused, not rounded: the integer 5 and the text "5" both read as 5, but a
    // double node holding 5.0 reads as nullopt.
    if (data->JsonDataType() == JSONBinaryTag::String) {
        const auto parsed = Kestrum::NumberText::ParseInt64(data->Value());
        if (parsed.status == Kestrum::NumberText::ParseStatus::Ok) {
            return parsed.value;
        }
    }
    return std::nullopt;
}

std::optional<double> RequestFields::Real(const Kestrum::NodeRef& body, std::string_view key) {
    const auto data = Scalar(body, key);
    if (data == nullptr) {
        return std::nullopt;
    }
    double value = 0;
    if (data->IsInteger()) {
        // A double holds whole numbers exactly only up to 2^53; larger ones may be rounded here.
        value = static_cast<double>(data->IntegerData());
    } else if (data->JsonDataType() == JSONBinaryTag::FloatValue) {
        value = static_cast<double>(data->FloatData());
    } else if (data->JsonDataType() == JSONBinaryTag::DoubleValue) {
        value = data->DoubleData();
    } else if (data->JsonDataType() == JSONBinaryTag::String) {
        const auto parsed = Kestrum::NumberText::ParseDouble(data->Value());
        if (parsed.status != Kestrum::NumberText::ParseStatus::Ok) {
            return std::nullopt;
        }
        value = parsed.value;
    } else {
        return std::nullopt;
    }
    // Checked after all the branches, because float and double nodes can hold an infinity or a NaN
    // as well.
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<bool> RequestFields::Flag(const Kestrum::NodeRef& body, std::string_view key) {
    const auto data = Scalar(body, key);
    if (data == nullptr) {
        return std::nullopt;
    }
    if (data->JsonDataType() == JSONBinaryTag::BoolValue) {
        return data->BoolData();
    }
    // Other integers are refused, not taken as true: 2 and -1 read as nullopt.
    if (data->IsInteger() && (data->IntegerData() == 0 || data->IntegerData() == 1)) {
        return data->IntegerData() == 1;
    }
    return std::nullopt;
}

} // namespace server::accounts
