// Scene-file fields of the layout groups and fitters.
#include "platform/ui/BuiltinComponents.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform::ui::detail {
namespace {

// One table for the linear groups and the grid, so they accept the same names. It is built during
// static initialization, so RegisterLayout must not be called from another file's static
// initializer, which could run before the table exists. The string_views point at literals and
// stay valid for the whole run.
const std::vector<std::pair<std::string_view, TextAnchor>> Alignments{
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
};

// Reads padding as an array of four numbers in the order left, right, top, bottom: [8, 8, 4, 2]
// gives 8 at both sides, 4 above and 2 below. It takes the LayoutGroup base, so one reader serves
// all three groups.
bool ReadPadding(LayoutGroup& group, FieldReader& reader) {
    const auto& value = reader.json();
    float sides[4] = {0, 0, 0, 0};
    // The size counts only once the value is known to be an array; any other length is refused,
    // and there is no short form for equal sides.
    bool ok = value.is_array() && value.size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) {
        // The type is tested first because get<double> throws on a value that isn't a number. The
        // first bad side ends the loop through ok.
        ok = value[i].is_number() && std::isfinite(value[i].get<double>());
        if (ok) {
            sides[i] = value[i].get<float>();
        }
    }
    // The sides were gathered apart from the group, so a bad array leaves its padding untouched
    // instead of half changed.
    if (!ok) {
        return reader.Fail("[left, right, top, bottom]");
    }
    // Filled by position, so this relies on the members of padding being declared in the same
    // order as the array.
    group.padding = {sides[0], sides[1], sides[2], sides[3]};
    return true;
}

// Adds the fields that the horizontal and vertical groups share. The lambda takes the concrete T
// and hands it to ReadPadding as its LayoutGroup base. The other fields name data members, which
// are written directly with no setter in between.
template <class T>
void LinearFields(ComponentType<T>& type) {
    type.Custom("padding", [](T& group, FieldReader& reader) { return ReadPadding(group, reader); })
        .Enum("childAlignment", &LayoutGroup::childAlignment, Alignments)
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

} // namespace

void RegisterLayout(ComponentRegistry& registry) {
    registry.Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    auto horizontal = registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    LinearFields(horizontal);
    auto vertical = registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    LinearFields(vertical);
    // The grid lists padding and childAlignment itself because LinearFields writes members of
    // LinearLayoutGroup, and the grid has a spacing member of its own and no child control or
    // expand fields.
    registry.Register<GridLayoutGroup>("GridLayoutGroup")
        .Custom("padding", [](GridLayoutGroup& group, FieldReader& reader) { return ReadPadding(group, reader); })
        .Enum("childAlignment", &LayoutGroup::childAlignment, Alignments)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Enum("startCorner", &GridLayoutGroup::startCorner,
              {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
               {"UpperRight", GridLayoutGroup::Corner::UpperRight},
               {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
               {"LowerRight", GridLayoutGroup::Corner::LowerRight}})
        .Enum("startAxis", &GridLayoutGroup::startAxis,
              {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}})
        .Enum("constraint", &GridLayoutGroup::constraint,
              {{"Flexible", GridLayoutGroup::Constraint::Flexible},
               {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
               {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}})
        .Custom("constraintCount", [](GridLayoutGroup& group, FieldReader& reader) {
            int count = 1;
            // The range is why this is a custom reader and not a plain field: 1 and 10000 pass, 0
            // and 10001 are refused. The count is looked at only after Read succeeded, and the
            // group keeps its old count on failure.
            if (!reader.Read(count) || count < 1 || count > 10000) {
                return reader.Fail("a count from 1 to 10000");
            }
            group.constraintCount = count;
            return true;
        });
    // Both axes take the same three modes but are set apart from each other. The names are listed
    // once per axis, so a new mode has to be added to both lists.
    registry.Register<ContentSizeFitter>("ContentSizeFitter")
        .Enum("horizontalFit", &ContentSizeFitter::horizontalFit,
              {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
               {"MinSize", ContentSizeFitter::FitMode::MinSize},
               {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}})
        .Enum("verticalFit", &ContentSizeFitter::verticalFit,
              {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
               {"MinSize", ContentSizeFitter::FitMode::MinSize},
               {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
}

} // namespace platform::ui::detail
