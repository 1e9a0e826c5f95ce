"""Hammers the running program over AT-SPI as a careless or hostile client would: seeded random calls
on every interface each accessible object offers (accessible, component, action, value, text,
editable text, table, selection), with arguments in range, at its edges and far outside it, and raw
messages naming any method on any object with any arguments. Every
call must be answered, with a value or an error reply, within the time bound, and the program must
stay alive throughout.

Usage: accessibility_hammer.py PID [--seed N] [--calls N] [--bound SECONDS]
Exit status 0 when all holds; prints the figures of the run."""
import argparse
import random
import statistics
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, Gio, GLib  # noqa: E402
from atspi_tree import find_application  # noqa: E402

# Some of the calls are deprecated in favour of others: they are still part of what a client may send.
warnings.simplefilter("ignore", DeprecationWarning)

INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("pid", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--calls", type=int, default=2000)
    parser.add_argument("--bound", type=float, default=5.0, help="seconds a call may take")
    return parser.parse_args()


def alive(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("State:"):
                    return line.split()[1] not in ("Z", "X")
    except OSError:
        return False
    return False


def collect(app):
    """Every object of the tree with the interfaces it offers, in a fixed order."""
    found, stack = [], [(app, 0)]
    while stack:
        node, depth = stack.pop()
        found.append((node, sorted(node.get_interfaces())))
        if depth < 14:
            children = [node.get_child_at_index(i) for i in range(node.get_child_count())]
            stack.extend((child, depth + 1) for child in reversed(children) if child is not None)
    return found


class Arguments:
    """Arguments for one call: mostly near the object's own counts, some at or far beyond them."""

    def __init__(self, rng):
        self.rng = rng

    def index(self, count=20):
        r = self.rng.random()
        if r < 0.6:
            return self.rng.randint(-2, count + 2)
        if r < 0.8:
            return self.rng.choice([INT_MIN, INT_MAX, -1, -2, count, count + 1, 2**16])
        return self.rng.randint(INT_MIN, INT_MAX)

    def coordinate(self):
        return self.rng.choice([self.rng.randint(0, 1300), -1, INT_MIN, INT_MAX, self.rng.randint(-5000, 5000)])

    def coord_type(self):
        return Atspi.CoordType(self.rng.randint(0, 2))

    def boundary(self):
        return Atspi.TextBoundaryType(self.rng.randint(0, 6))

    def granularity(self):
        return Atspi.TextGranularity(self.rng.randint(0, 4))

    def text(self):
        return self.rng.choice(["", "5", "-273", "1700", "abc", "Ж\u0301", "\U0001F600", "12\n34", "x" * 300])

    def number(self):
        return self.rng.choice([self.rng.uniform(-3000, 3000), 2147483648.0, -2147483649.0, float("nan"),
                                float("inf"), float("-inf"), 1e300, -1e300, 0.5, self.rng.randint(1400, 2100)])


def characters(obj):
    try:
        return Atspi.Text.get_character_count(obj)
    except GLib.Error:
        return 10


def children(obj):
    try:
        return obj.get_child_count()
    except GLib.Error:
        return 10


def calls_for(interface, obj, a):
    """The methods of one interface, each with arguments drawn for this call."""
    n = characters(obj) if interface in ("Text", "EditableText") else children(obj)
    table = {
        "Accessible": [
            lambda: obj.get_child_at_index(a.index(n)), lambda: obj.get_index_in_parent(),
            lambda: obj.get_name(), lambda: obj.get_description(), lambda: obj.get_role(),
            lambda: obj.get_state_set(), lambda: obj.get_relation_set(), lambda: obj.get_attributes(),
            lambda: obj.get_parent(), lambda: obj.get_child_count(), lambda: obj.get_localized_role_name(),
        ],
        "Component": [
            lambda: Atspi.Component.contains(obj, a.coordinate(), a.coordinate(), a.coord_type()),
            lambda: Atspi.Component.get_accessible_at_point(obj, a.coordinate(), a.coordinate(), a.coord_type()),
            lambda: Atspi.Component.get_extents(obj, a.coord_type()),
            lambda: Atspi.Component.get_position(obj, a.coord_type()),
            lambda: Atspi.Component.get_size(obj), lambda: Atspi.Component.get_layer(obj),
            lambda: Atspi.Component.get_mdi_z_order(obj), lambda: Atspi.Component.get_alpha(obj),
            lambda: Atspi.Component.grab_focus(obj),
        ],
        "Action": [
            lambda: Atspi.Action.get_n_actions(obj),
            lambda: Atspi.Action.get_localized_name(obj, a.index(3)),
            lambda: Atspi.Action.get_action_description(obj, a.index(3)),
            lambda: Atspi.Action.get_key_binding(obj, a.index(3)),
            lambda: Atspi.Action.do_action(obj, a.index(3)),
        ],
        "Value": [
            lambda: Atspi.Value.get_current_value(obj), lambda: Atspi.Value.get_maximum_value(obj),
            lambda: Atspi.Value.get_minimum_value(obj), lambda: Atspi.Value.get_minimum_increment(obj),
            lambda: Atspi.Value.set_current_value(obj, a.number()),
        ],
        "Text": [
            lambda: Atspi.Text.get_text(obj, a.index(n), a.index(n)),
            lambda: Atspi.Text.get_text_at_offset(obj, a.index(n), a.boundary()),
            lambda: Atspi.Text.get_text_before_offset(obj, a.index(n), a.boundary()),
            lambda: Atspi.Text.get_text_after_offset(obj, a.index(n), a.boundary()),
            lambda: Atspi.Text.get_string_at_offset(obj, a.index(n), a.granularity()),
            lambda: Atspi.Text.get_character_at_offset(obj, a.index(n)),
            lambda: Atspi.Text.get_character_extents(obj, a.index(n), a.coord_type()),
            lambda: Atspi.Text.get_range_extents(obj, a.index(n), a.index(n), a.coord_type()),
            lambda: Atspi.Text.get_offset_at_point(obj, a.coordinate(), a.coordinate(), a.coord_type()),
            lambda: Atspi.Text.get_caret_offset(obj), lambda: Atspi.Text.set_caret_offset(obj, a.index(n)),
            lambda: Atspi.Text.get_n_selections(obj), lambda: Atspi.Text.get_selection(obj, a.index(2)),
            lambda: Atspi.Text.add_selection(obj, a.index(n), a.index(n)),
            lambda: Atspi.Text.set_selection(obj, a.index(2), a.index(n), a.index(n)),
            lambda: Atspi.Text.remove_selection(obj, a.index(2)),
            lambda: Atspi.Text.get_text_attributes(obj, a.index(n)),
            lambda: Atspi.Text.get_attribute_run(obj, a.index(n), a.rng.random() < 0.5),
            lambda: Atspi.Text.get_default_attributes(obj),
        ],
        "EditableText": [
            lambda: Atspi.EditableText.set_text_contents(obj, a.text()),
            lambda: (lambda t: Atspi.EditableText.insert_text(obj, a.index(n), t, a.index(len(t))))(a.text()),
            lambda: Atspi.EditableText.delete_text(obj, a.index(n), a.index(n)),
            lambda: Atspi.EditableText.copy_text(obj, a.index(n), a.index(n)),
            lambda: Atspi.EditableText.cut_text(obj, a.index(n), a.index(n)),
            lambda: Atspi.EditableText.paste_text(obj, a.index(n)),
        ],
        "Table": [
            lambda: Atspi.Table.get_n_rows(obj), lambda: Atspi.Table.get_n_columns(obj),
            lambda: Atspi.Table.get_caption(obj), lambda: Atspi.Table.get_summary(obj),
            lambda: Atspi.Table.get_accessible_at(obj, a.index(9), a.index(18)),
            lambda: Atspi.Table.get_index_at(obj, a.index(9), a.index(18)),
            lambda: Atspi.Table.get_row_at_index(obj, a.index(170)),
            lambda: Atspi.Table.get_column_at_index(obj, a.index(170)),
            lambda: Atspi.Table.get_row_column_extents_at_index(obj, a.index(170)),
            lambda: Atspi.Table.get_row_extent_at(obj, a.index(9), a.index(18)),
            lambda: Atspi.Table.get_column_extent_at(obj, a.index(9), a.index(18)),
            lambda: Atspi.Table.get_row_description(obj, a.index(9)),
            lambda: Atspi.Table.get_column_description(obj, a.index(18)),
            lambda: Atspi.Table.get_row_header(obj, a.index(9)),
            lambda: Atspi.Table.get_column_header(obj, a.index(18)),
            lambda: Atspi.Table.is_selected(obj, a.index(9), a.index(18)),
            lambda: Atspi.Table.is_row_selected(obj, a.index(9)),
            lambda: Atspi.Table.is_column_selected(obj, a.index(18)),
            lambda: Atspi.Table.get_selected_rows(obj), lambda: Atspi.Table.get_selected_columns(obj),
            lambda: Atspi.Table.get_n_selected_rows(obj), lambda: Atspi.Table.get_n_selected_columns(obj),
            lambda: Atspi.Table.add_row_selection(obj, a.index(9)),
            lambda: Atspi.Table.add_column_selection(obj, a.index(18)),
            lambda: Atspi.Table.remove_row_selection(obj, a.index(9)),
            lambda: Atspi.Table.remove_column_selection(obj, a.index(18)),
        ],
        "Selection": [
            lambda: Atspi.Selection.get_n_selected_children(obj),
            lambda: Atspi.Selection.get_selected_child(obj, a.index(n)),
            lambda: Atspi.Selection.select_child(obj, a.index(n)),
            lambda: Atspi.Selection.deselect_selected_child(obj, a.index(n)),
            lambda: Atspi.Selection.deselect_child(obj, a.index(n)),
            lambda: Atspi.Selection.is_child_selected(obj, a.index(n)),
            lambda: Atspi.Selection.select_all(obj), lambda: Atspi.Selection.clear_selection(obj),
        ],
    }
    return table.get(interface, [])


# Methods a raw message may name, on any object, with any number of arguments of any type: what a
# client that does not go through libatspi may send.
RAW_METHODS = [
    ("org.a11y.atspi.Accessible", "GetChildAtIndex"), ("org.a11y.atspi.Component", "GetExtents"),
    ("org.a11y.atspi.Component", "Contains"), ("org.a11y.atspi.Action", "DoAction"),
    ("org.a11y.atspi.Text", "GetTextAtOffset"), ("org.a11y.atspi.Text", "GetRangeExtents"),
    ("org.a11y.atspi.Text", "SetSelection"), ("org.a11y.atspi.EditableText", "InsertText"),
    ("org.a11y.atspi.Value", "SetCurrentValue"), ("org.a11y.atspi.Table", "IsSelected"),
    ("org.a11y.atspi.Table", "GetRowExtentAt"), ("org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex"),
    ("org.a11y.atspi.Table", "GetNRows"), ("org.freedesktop.DBus.Properties", "Get"),
]


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), 0, 5000, None).unpack()[0]
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def raw_call(bus, obj, a, bound):
    interface, member = a.rng.choice(RAW_METHODS)
    values = [a.rng.choice([GLib.Variant("i", a.index()), GLib.Variant("s", a.text()),
                            GLib.Variant("u", a.rng.randint(0, 3)), GLib.Variant("d", a.number())])
              for _ in range(a.rng.randint(0, 3))]
    arguments = GLib.Variant.new_tuple(*values) if values else None
    return lambda: bus.call_sync(obj.app.bus_name, obj.path, interface, member, arguments, None, 0,
                                 int(bound * 1000), None)


def main():
    options = parse_arguments()
    rng = random.Random(options.seed)
    Atspi.set_timeout(int(options.bound * 1000), int(options.bound * 1000))
    app = find_application(options.pid, time.monotonic() + 40)
    objects = collect(app)
    offered = sorted({i for _, interfaces in objects for i in interfaces})
    print("objects: %d; interfaces offered: %s" % (len(objects), ", ".join(offered)))
    arguments = Arguments(rng)
    bus = accessibility_bus()
    latencies, answered, refused, per_interface = [], 0, 0, {}
    for call in range(options.calls):
        # Each interface as often as the others, on any object that offers it; and raw messages.
        interface = rng.choice(offered + ["raw"])
        holders = [o for o, interfaces in objects if interface in interfaces or interface == "raw"]
        if not holders:
            continue
        obj = rng.choice(holders)
        methods = [raw_call(bus, obj, arguments, options.bound)] if interface == "raw" else calls_for(
            interface, obj, arguments)
        if not methods:
            continue
        method = rng.choice(methods)
        try:
            what = "%s (line %d of this script) on %s %r" % (
                interface, method.__code__.co_firstlineno, obj.get_role_name(), obj.get_name())
        except GLib.Error:
            # Gone since the tree was read (a legend caption of another property): read it again.
            objects = collect(app)
            continue
        start = time.monotonic()
        try:
            method()
            answered += 1
        except GLib.Error as error:
            if not alive(options.pid):
                raise SystemExit("the program died at call %d: %s; seed %d" % (call, what, options.seed))
            if "imeout" in error.message or "NoReply" in error.message or "timed out" in error.message:
                raise SystemExit("call %d got no answer within %.1f s: %s: %s"
                                 % (call, options.bound, what, error.message))
            refused += 1
        elapsed = time.monotonic() - start
        latencies.append(elapsed)
        per_interface[interface] = per_interface.get(interface, 0) + 1
        if elapsed > options.bound:
            raise SystemExit("call %d took %.1f s: %s" % (call, elapsed, what))
        if not alive(options.pid):
            raise SystemExit("the program died at call %d: %s; seed %d" % (call, what, options.seed))
        if call % 250 == 249:
            # Actions change the tree (the legend's captions): read it afresh now and then.
            objects = collect(app)
    table = next(o for o, interfaces in collect(app) if "Table" in interfaces)
    if (Atspi.Table.get_n_rows(table), Atspi.Table.get_n_columns(table)) != (9, 18):
        raise SystemExit("the table no longer answers as a 9 x 18 grid")
    latencies.sort()
    print("calls: %d (%s); answered %d, refused %d" % (
        len(latencies), ", ".join("%s %d" % item for item in sorted(per_interface.items())), answered, refused))
    print("latency: median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms" % (
        1000 * statistics.median(latencies), 1000 * latencies[int(0.99 * (len(latencies) - 1))],
        1000 * latencies[-1]))
    print("accessibility hammer passed (seed %d)" % options.seed)


main()
