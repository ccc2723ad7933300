#pragma once

namespace platform::ui {

class ComponentRegistry;

// Registers every component of platform/ui under its class name (Canvas, Image, Text, Button,
// ...) with the fields, references, events and operations scene files may use (the list is in
// platform/ui/README.md).
void RegisterBuiltinComponents(ComponentRegistry& registry);

namespace detail {
void RegisterGraphics(ComponentRegistry& registry);
void RegisterWidgets(ComponentRegistry& registry);
void RegisterLayout(ComponentRegistry& registry);
void RegisterMotion(ComponentRegistry& registry);
} // namespace detail

} // namespace platform::ui
