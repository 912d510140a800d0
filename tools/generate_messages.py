#!/usr/bin/python3
"""Turns the compiled protocol and the route list into C++: a header and a source a .proto file.

Usage: generate_messages.py DESCRIPTOR_SET ROUTES_CSV OUTPUT_FOLDER
"""

import csv
import sys
from pathlib import Path

from google.protobuf import descriptor_pb2, descriptor_pool, message_factory
from google.protobuf.descriptor import FieldDescriptor

from generated_files import banner, fields_function, write_folder

# The C++ type and the FieldKind of each scalar type that the codec knows.
SCALARS = {
    FieldDescriptor.TYPE_INT32: ("int32_t", "Int32"),
    FieldDescriptor.TYPE_INT64: ("int64_t", "Int64"),
    FieldDescriptor.TYPE_SINT32: ("int32_t", "SInt32"),
    FieldDescriptor.TYPE_FLOAT: ("float", "Float"),
    FieldDescriptor.TYPE_BOOL: ("bool", "Bool"),
    FieldDescriptor.TYPE_STRING: ("std::string", "String"),
    FieldDescriptor.TYPE_BYTES: ("std::optional<Bytes>", "Bytes"),
}
LABELS = {
    FieldDescriptor.LABEL_OPTIONAL: "Optional",
    FieldDescriptor.LABEL_REQUIRED: "Required",
    FieldDescriptor.LABEL_REPEATED: "Repeated",
}
INTEGRAL_KINDS = {"Int32", "Int64", "SInt32", "Bool"}
REPEATABLE_KINDS = {"Int32", "Int64", "String", "Record"}
BUDGETS = {10: "NONE", 30: "NEED", 99: "PRIORITY", 9999: "ForEver"}


class Protocol:
    """The compiled .proto files that declare messages."""

    def __init__(self, descriptor_set: Path):
        compiled = descriptor_pb2.FileDescriptorSet.FromString(descriptor_set.read_bytes())
        self.pool = descriptor_pool.DescriptorPool()
        for file in compiled.file:
            self.pool.Add(file)
        self.messages = {
            file.name: [self.find(file.package, message.name) for message in file.message_type]
            for file in sorted(compiled.file, key=lambda file: file.name)
            if file.package.startswith("protos") and file.message_type
        }
        self._options = message_factory.MessageFactory(self.pool).GetPrototype(
            self.pool.FindMessageTypeByName("google.protobuf.MessageOptions"))

    def find(self, package, name):
        return self.pool.FindMessageTypeByName(f"{package}.{name}")

    def all_messages(self):
        return [message for messages in self.messages.values() for message in messages]

    def option(self, message, name):
        options = self._options.FromString(message.GetOptions().SerializeToString())
        return options.Extensions[self.pool.FindExtensionByName(f"protos.{name}")]

    def id_of(self, message):
        field = message.fields_by_name.get("protoId")
        return self.option(message, "message_id") or (field.default_value if field else 0)

    def reply_to(self, message):
        name = self.option(message, "reply")
        if not name and message.name.endswith("_C") and self.id_of(message):
            name = message.name[:-1] + "S"
        try:
            return self.find(message.file.package, name) if name else None
        except KeyError:
            sys.exit(f"{message.file.name}: the reply to {message.name}, {name}, is not declared")


def qualified(descriptor):
    return descriptor.full_name.replace(".", "::")


def namespace(file):
    return file.package.replace(".", "::")


def stem(file_name):
    return file_name.removesuffix(".proto")


def kind_of(field):
    return "Record" if field.message_type else SCALARS[field.type][1]


def is_repeated(field):
    return field.label == field.LABEL_REPEATED


def check_supported(field):
    problem = None
    if not field.message_type and field.type not in SCALARS:
        problem = "has a type that the codec does not know"
    elif is_repeated(field) and kind_of(field) not in REPEATABLE_KINDS:
        problem = "cannot be repeated"
    elif field.has_default_value and kind_of(field) not in INTEGRAL_KINDS:
        problem = "cannot have a default"
    if problem:
        sys.exit(f"{field.containing_type.file.name}: {field.full_name} {problem}")


def member(field):
    # Record types are qualified because some fields bear the name of their type.
    element = f"Ref<{qualified(field.message_type)}>" if field.message_type else SCALARS[field.type][0]
    if is_repeated(field):
        return f"  std::vector<{element}> {field.name};\n"
    if kind_of(field) in INTEGRAL_KINDS or kind_of(field) == "Float":
        return f"  {element} {field.name} = {str(field.default_value).lower()};\n"
    return f"  {element} {field.name};\n"


def struct(protocol, message):
    text = f"struct {message.name} final : MessageOf<{message.name}> {{\n"
    text += "  static const MessageType kType;\n"
    if message_id := protocol.id_of(message):
        text += f"  static constexpr int kId = {message_id};\n"
    if reply := protocol.reply_to(message):
        text += f"  using Reply = {qualified(reply)};\n"
    text += "\n" + "".join(member(field) for field in message.fields) + "\n"
    return text + fields_function([field.name for field in message.fields]) + "};\n"


def forward_declarations(messages):
    return "".join(f"struct {message.name};\n" for message in messages)


def in_namespace(name, body):
    return f"\nnamespace {name} {{\n\n{body}\n}}  // namespace {name}\n"


def includes(paths):
    return "".join(f'#include "{path}"\n' for path in paths)


def family_header(protocol, file_name, messages):
    file = messages[0].file
    imported = [f"protos/{stem(d.name)}.h" for d in file.dependencies if d.name in protocol.messages]
    body = "\n".join([forward_declarations(messages)] + [struct(protocol, m) for m in messages])
    return (banner(f"schema/protocol/{file_name}") + "#pragma once\n\n" +
            includes(["net/messages/message.h"] + imported) + in_namespace(namespace(file), body))


def field_info(message, field):
    default = int(field.default_value) if field.has_default_value else 0
    record = f"&kRecordAccess<{qualified(field.message_type)}>" if field.message_type else "nullptr"
    return (f'    {{"{field.name}", {field.number}, offsetof({message.name}, {field.name}), '
            f"FieldKind::{kind_of(field)}, FieldLabel::{LABELS[field.label]}, {default}, {record}}},\n")


def message_type(message):
    text, fields = "", "{}"
    if message.fields:
        fields = f"kFieldsOf{message.name}"
        in_order = sorted(message.fields, key=lambda field: field.number)
        text = (f"constexpr FieldInfo {fields}[] = {{\n" +
                "".join(field_info(message, field) for field in in_order) + "};\n")
    name = message.full_name.removeprefix("protos.")
    return (text + f"constinit const MessageType {message.name}::kType = "
            f'{{"{name}", &CreateMessage<{message.name}>, {fields}}};\n')


def family_source(file_name, messages):
    return (banner(f"schema/protocol/{file_name}") +
            includes([f"protos/{stem(file_name)}.h", "net/messages/message_type.h"]) +
            in_namespace(namespace(messages[0].file), "\n".join(map(message_type, messages))))


def forward_header(protocol):
    by_namespace = {}
    for message in protocol.all_messages():
        by_namespace.setdefault(namespace(message.file), []).append(message)
    return banner("schema/protocol") + "#pragma once\n" + "".join(
        in_namespace(name, forward_declarations(messages)) for name, messages in by_namespace.items())


def catalogue_source(protocol):
    types = "".join(f"      &{qualified(m)}::kType,\n" for m in protocol.all_messages())
    body = ("std::span<const MessageType* const> AllMessageTypes() {\n"
            f"  static constexpr const MessageType* kTypes[] = {{\n{types}  }};\n"
            "  return kTypes;\n}\n")
    return (banner("schema/protocol") + includes(["net/messages/message_type.h", "protos/all.h"]) +
            in_namespace("protos", body))


def routes_source(path):
    routes = {}
    with path.open(newline="") as file:
        reader = csv.DictReader(file)
        for row in reader:
            route_id, budget = int(row["id"]), int(row["budget"])
            if route_id in routes:
                sys.exit(f"{path}:{reader.line_num}: id {route_id} already has a route")
            if budget not in BUDGETS:
                sys.exit(f"{path}:{reader.line_num}: the budget must be one of {list(BUDGETS)}")
            routes[route_id] = f'      {{{route_id}, "{row["path"]}", ReqestResendMode::{BUDGETS[budget]}}},\n'
    rows = "".join(routes[route_id] for route_id in sorted(routes))
    body = ("std::span<const NetCls> ProtoMap::All() {\n"
            f"  static constexpr NetCls kRoutes[] = {{\n{rows}  }};\n  return kRoutes;\n}}\n")
    return (banner("schema/routes.csv") + includes(["net/messages/proto_map.h"]) +
            in_namespace("thornvale", body))


def main(descriptor_set, routes, output):
    protocol = Protocol(descriptor_set)
    for message in protocol.all_messages():
        for field in message.fields:
            check_supported(field)

    files = {
        "fwd.h": forward_header(protocol),
        "all.h": banner("schema/protocol") + "#pragma once\n\n" +
                 includes(f"protos/{stem(name)}.h" for name in protocol.messages),
        "all.cpp": catalogue_source(protocol),
        "routes.cpp": routes_source(routes),
    }
    for name, messages in protocol.messages.items():
        files[f"{stem(name)}.h"] = family_header(protocol, name, messages)
        files[f"{stem(name)}.cpp"] = family_source(name, messages)
    write_folder(output, files)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
