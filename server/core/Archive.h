#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace server {

/// Writes a record as JSON or reads it back. A record lists its fields once, for both directions:
///
///     void fields(Archive& a) { a("item", item)("counts", counts); }
///
/// A field is an integer, enum, bool, text or record, or a vector, array, optional or map by int of those.
/// One that the JSON lacks keeps its default, so records can grow.
class Archive {
public:
    template <class T>
    static std::string encode(T& record) {
        rapidjson::StringBuffer text;
        Writer writer(text);
        write(writer, record);
        return text.GetString();
    }

    template <class T>
    static bool decode(const std::string& json, T& record) {
        rapidjson::Document document;
        if (document.Parse(json.c_str()).HasParseError()) return false;
        read(document, record);
        return true;
    }

    template <class T>
    Archive& operator()(const char* name, T& value) {
        if (writer_) {
            writer_->Key(name);
            write(*writer_, value);
        } else if (auto member = object_->FindMember(name); member != object_->MemberEnd()) {
            read(member->value, value);
        }
        return *this;
    }

private:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
    using Value = rapidjson::Value;

    Archive(Writer* writer, const Value* object) : writer_(writer), object_(object) {}

    template <class T>
    static void write(Writer& out, T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            out.Int64(static_cast<int64_t>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            out.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        } else if constexpr (requires { value.has_value(); }) {
            value ? write(out, *value) : void(out.Null());
        } else if constexpr (requires { typename T::mapped_type; }) {
            out.StartObject();
            for (auto& [key, entry] : value) Archive(&out, nullptr)(std::to_string(key).c_str(), entry);
            out.EndObject();
        } else if constexpr (requires { value.begin(); }) {
            out.StartArray();
            for (auto& entry : value) write(out, entry);
            out.EndArray();
        } else {
            Archive archive(&out, nullptr);
            out.StartObject();
            value.fields(archive);
            out.EndObject();
        }
    }

    template <class T>
    static void read(const Value& in, T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            if (in.IsInt64()) value = static_cast<T>(in.GetInt64());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (in.IsString()) value.assign(in.GetString(), in.GetStringLength());
        } else if constexpr (requires { value.has_value(); }) {
            in.IsNull() ? value.reset() : read(in, value.emplace());
        } else if constexpr (requires { typename T::mapped_type; }) {
            if (!in.IsObject()) return;
            value.clear();
            for (const auto& member : in.GetObject()) read(member.value, value[std::atoi(member.name.GetString())]);
        } else if constexpr (requires { value.begin(); }) {
            if (!in.IsArray()) return;
            if constexpr (requires { value.resize(0); }) value.resize(in.Size());
            for (rapidjson::SizeType i = 0; i < in.Size() && i < value.size(); ++i) read(in[i], value[i]);
        } else if (in.IsObject()) {
            Archive archive(nullptr, &in);
            value.fields(archive);
        }
    }

    Writer* writer_;
    const Value* object_;
};

}  // namespace server
