// Basic types, identifier spaces and constants shared by the host framework and
// every plug-in compiled against it.
//
// Identifiers live in separate spaces (interface, class, implementation, action,
// service, widget, script, plug-in IDs): one number may mean different things in
// different spaces, so each space is a distinct type. They convert implicitly from
// a plain number and compare by value; Get() gives the number back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;
using bool8 = uint8;
using bool16 = int16;
using PMReal = double;
using uchar = unsigned char;
using UTF16TextChar = char16_t;
using UTF32TextChar = char32_t;

constexpr bool16 kTrue = 1;
constexpr bool16 kFalse = 0;

#ifndef nil
#define nil nullptr
#endif

// The build's host version: 0 for CS2 (older, big-endian host), 1 for CS3.
#ifndef ZZ_HOST_CS3
#define ZZ_HOST_CS3 0
#endif

template <class Tag>
class IDType {
 public:
  constexpr IDType() = default;
  constexpr IDType(uint32 id) : fID(id) {}  // NOLINT: implicit on purpose
  constexpr uint32 Get() const { return fID; }
  constexpr bool IsValid() const { return fID != 0; }
  friend constexpr bool operator==(IDType a, IDType b) { return a.fID == b.fID; }
  friend constexpr bool operator!=(IDType a, IDType b) { return a.fID != b.fID; }
  friend constexpr bool operator<(IDType a, IDType b) { return a.fID < b.fID; }
  friend constexpr bool operator>(IDType a, IDType b) { return a.fID > b.fID; }
  friend constexpr bool operator<=(IDType a, IDType b) { return a.fID <= b.fID; }
  friend constexpr bool operator>=(IDType a, IDType b) { return a.fID >= b.fID; }

 private:
  uint32 fID = 0;
};

struct PMIIDTag {};
struct ClassIDTag {};
struct ImplementationIDTag {};
struct ActionIDTag {};
struct ServiceIDTag {};
struct WidgetIDTag {};
struct PluginIDTag {};
struct UIDTag {};

using PMIID = IDType<PMIIDTag>;
using ClassID = IDType<ClassIDTag>;
using ImplementationID = IDType<ImplementationIDTag>;
using ActionID = IDType<ActionIDTag>;
using ServiceID = IDType<ServiceIDTag>;
using WidgetID = IDType<WidgetIDTag>;
using PluginID = IDType<PluginIDTag>;
using UID = IDType<UIDTag>;

// Four-character scripting IDs ('ZDef') and resource IDs are plain numbers.
using ScriptID = uint32;
using RsrcID = int32;
using ErrorCode = int32;

constexpr ErrorCode kSuccess = 0;
constexpr ErrorCode kFailure = 1;

constexpr UID kInvalidUID = UID(0);
constexpr ClassID kInvalidClass = ClassID(0);
constexpr ImplementationID kInvalidImpl = ImplementationID(0);
constexpr ActionID kInvalidActionID = ActionID(0);
constexpr PMIID kInvalidInterfaceID = PMIID(0);
constexpr ServiceID kInvalidService = ServiceID(0);
constexpr WidgetID kInvalidWidgetID = WidgetID(0);

// Four-character code from a literal: ZZ_FOURCC("ZDef").
constexpr uint32 ZZ_FOURCC(const char (&s)[5]) {
  return (uint32(uchar(s[0])) << 24) | (uint32(uchar(s[1])) << 16) | (uint32(uchar(s[2])) << 8) | uint32(uchar(s[3]));
}

namespace K2 {
// How a user-visible command shows its UI: the host's command flags.
enum UIFlags : int32 { kSuppressUI = 0, kMinimalUI = 1, kFullUI = 2 };
}  // namespace K2

template <class Tag>
struct std::hash<IDType<Tag>> {
  size_t operator()(IDType<Tag> id) const noexcept { return std::hash<uint32>()(id.Get()); }
};
