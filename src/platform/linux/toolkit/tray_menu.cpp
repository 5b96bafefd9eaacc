/*
 * Serves the tray's menu over D-Bus: replacing the items rebuilds a tree of numbered nodes and
 * signals a new revision, after which the panel can fetch the layout and properties by id and
 * report clicks. Incoming method calls arrive at `answer`, which picks the builder for the reply.
 * The builders return floating variants, whose ownership passes to whatever consumes them. Replies
 * and clicks both look ids up in `nodes_`, which holds a root from construction on.
 */
#include "platform/linux/toolkit/tray_menu.h"

#include "base/text.h"
#include "platform/linux/toolkit/bus_objects.h"

namespace orvel {
namespace {

constexpr gint32 ROOT = 0;
constexpr guint32 PROTOCOL_VERSION = 3;

constexpr auto DESCRIPTION = R"xml(<node><interface name="com.canonical.dbusmenu">
  <property name="Version" type="u" access="read"/>
  <property name="Status" type="s" access="read"/>
  <method name="GetLayout">
    <arg type="i"/><arg type="i"/><arg type="as"/>
    <arg type="u" direction="out"/><arg type="(ia{sv}av)" direction="out"/>
  </method>
  <method name="GetGroupProperties"><arg type="ai"/><arg type="as"/><arg type="a(ia{sv})" direction="out"/></method>
  <method name="GetProperty"><arg type="i"/><arg type="s"/><arg type="v" direction="out"/></method>
  <method name="Event"><arg type="i"/><arg type="s"/><arg type="v"/><arg type="u"/></method>
  <method name="EventGroup"><arg type="a(isvu)"/><arg type="ai" direction="out"/></method>
  <method name="AboutToShow"><arg type="i"/><arg type="b" direction="out"/></method>
  <method name="AboutToShowGroup">
    <arg type="ai"/><arg type="ai" direction="out"/><arg type="ai" direction="out"/>
  </method>
  <signal name="LayoutUpdated"><arg type="u"/><arg type="i"/></signal>
</interface></node>)xml";

// GLib returns the child with a reference of its own, so the result stays valid after `container`
// is released.
VariantPtr child(GVariant* container, size_t index) {
  return VariantPtr(g_variant_get_child_value(container, index));
}

gint32 number_in(GVariant* container, size_t index) {
  return g_variant_get_int32(child(container, index).get());
}

// The text is copied into the string before the temporary child, which owns the characters, is
// released.
std::string text_in(GVariant* container, size_t index) {
  return g_variant_get_string(child(container, index).get(), nullptr);
}

GVariant* menu_property(std::string_view name) {
  return name == "Version" ? g_variant_new_uint32(PROTOCOL_VERSION) : g_variant_new_string("normal");
}

GVariant* one_property(GVariant* floating_properties, const std::string& name) {
  // Sinking makes this function the owner of the dictionary, so it is released even when the
  // lookup below throws.
  const VariantPtr all(g_variant_ref_sink(floating_properties));
  const VariantPtr value(g_variant_lookup_value(all.get(), name.c_str(), nullptr));
  if (!value) throw Error("the menu item has no property {}", name);
  return g_variant_new("(v)", value.get());
}

}  // namespace

TrayMenu::TrayMenu(GDBusConnection* bus) : bus_(bus) {
  // The root goes in before the object is offered, so that a request for the layout of id 0 has an
  // answer before the first `replace`.
  add_node(ROOT, {});
  offer_bus_object(bus, PATH, DESCRIPTION, {std::bind_front(&TrayMenu::answer, this), menu_property});
}

// Numbering goes on across replacements: if the old menu had ids 1 to 3, the new one starts at 4,
// and a late click on 2 finds nothing.
void TrayMenu::replace(const std::vector<TrayItem>& items) {
  nodes_.clear();
  add_node(ROOT, {.submenu = items});
  g_dbus_connection_emit_signal(bus_, nullptr, PATH, "com.canonical.dbusmenu", "LayoutUpdated",
                                g_variant_new("(ui)", ++revision_, ROOT), nullptr);
}

void TrayMenu::add_node(gint32 id, const TrayItem& item) {
  // The reference outlives the insertions made by the recursion below, because a `std::map` never
  // moves its elements. Ids are given depth first: for A with a submenu of B and C, followed by D,
  // they are A 1, B 2, C 3, D 4.
  auto& added = nodes_[id] = {.item = item};
  for (const auto& inner : item.submenu)
    add_node(added.children.emplace_back(++last_id_), inner);
}

const TrayMenu::Node& TrayMenu::node(gint32 id) const {
  if (!nodes_.contains(id)) throw Error("there is no menu item {}", id);
  return nodes_.at(id);
}

GVariant* TrayMenu::properties(gint32 id) const {
  const auto& item = node(id).item;
  GVariantDict values;
  g_variant_dict_init(&values, nullptr);
  // The root stands for the menu as a whole, so it is not marked as a separator, whatever its
  // empty item looks like.
  if (id != ROOT && item.is_separator()) g_variant_dict_insert(&values, "type", "s", "separator");
  // A single underscore would mark an access key.
  if (!item.label.empty()) g_variant_dict_insert(&values, "label", "s", replace_all(item.label, "_", "__").c_str());
  if (!item.submenu.empty()) g_variant_dict_insert(&values, "children-display", "s", "submenu");
  return g_variant_dict_end(&values);
}

// A negative depth has no limit.
GVariant* TrayMenu::layout(gint32 id, gint32 depth) const {
  std::vector<GVariant*> children;
  for (const auto inner : node(id).children) {
    // With a depth of 1, the root lists its entries, and each of them is built with depth 0 and so
    // lists no children. A depth of -1 is handed down unchanged.
    if (depth != 0) children.push_back(g_variant_new_variant(layout(inner, depth < 0 ? depth : depth - 1)));
  }
  // The element type is named because an item without children gives an empty array, from which
  // GLib cannot infer one.
  return g_variant_new("(i@a{sv}@av)", id, properties(id),
                       g_variant_new_array(G_VARIANT_TYPE_VARIANT, children.data(), children.size()));
}

// No ids stand for all.
GVariant* TrayMenu::group_properties(GVariant* ids) const {
  size_t count = 0;
  // The array points into `ids` and is not a copy, so `ids` has to live until the loop is done.
  const auto* first = static_cast<const gint32*>(g_variant_get_fixed_array(ids, &count, sizeof(gint32)));
  const std::span wanted(first, count);
  GVariantBuilder items;
  g_variant_builder_init(&items, G_VARIANT_TYPE("a(ia{sv})"));
  // Walking the nodes instead of the wanted ids leaves out unknown ids and reports a repeated one
  // once.
  for (const auto id : std::views::keys(nodes_)) {
    if (wanted.empty() || is_one_of(id, wanted)) g_variant_builder_add(&items, "(i@a{sv})", id, properties(id));
  }
  return g_variant_new("(a(ia{sv}))", &items);
}

void TrayMenu::take_event(GVariant* event) const {
  const auto found = nodes_.find(number_in(event, 0));
  if (found == nodes_.end() || text_in(event, 1) != "clicked") return;
  // The function is copied before it is called, because a choice that replaces the menu clears
  // `nodes_` and would destroy the function while it runs.
  if (const auto choose = found->second.item.on_choice) choose();
}

GVariant* TrayMenu::answer(std::string_view method, GVariant* arguments) const {
  if (method == "GetLayout") {
    return g_variant_new("(u@(ia{sv}av))", revision_, layout(number_in(arguments, 0), number_in(arguments, 1)));
  }
  if (method == "GetGroupProperties") return group_properties(child(arguments, 0).get());
  if (method == "GetProperty") return one_property(properties(number_in(arguments, 0)), text_in(arguments, 1));
  // No update is needed before a menu opens, as `replace` has already announced each change.
  if (method == "AboutToShow") return g_variant_new_parsed("(false,)");
  if (method == "AboutToShowGroup") return g_variant_new_parsed("(@ai [], @ai [])");
  if (method == "EventGroup") {
    // Each element has the same leading id and event name as the arguments of a single Event, so
    // `take_event` reads both.
    const auto events = child(arguments, 0);
    for (size_t index = 0; index < g_variant_n_children(events.get()); ++index)
      take_event(child(events.get(), index).get());
    return g_variant_new_parsed("(@ai [],)");
  }
  // Event is the one declared method left here. It has no output, hence the null result.
  take_event(arguments);
  return nullptr;
}

}  // namespace orvel
