#!/usr/bin/env python3
"""The framework's component graph: prints it and checks it.

Every folder lib/<layer>/<component>/ declares, in its CMakeLists.txt, the components it uses:

    virelo_component(<component> DEPENDS <component...> [LIBS <target...>])

  components.py [--root DIR]            prints every component and the ones it declares
  components.py --check [--root DIR]    fails (status 1) when a folder has no declaration, a
                                        declaration names an unknown component, the declared
                                        graph has a cycle, or a file includes a header of
                                        another component that its component did not declare,
                                        or by its bare name instead of "<component>/<header>.h"
                                        a component declares or includes one of a higher layer
                                        (the order of VIRELO_LAYERS in lib/CMakeLists.txt), or
                                        an app room (app/<room>/, declared with
                                        virelo_app_room(<room> DEPENDS <room...>)) includes a
                                        header of a room it does not declare
  components.py --layers [--root DIR]   prints the layer table: each layer, from the ground up,
                                        with its components and their longest dependency path
  components.py --used [--root DIR]     prints, per component, the components its includes use
                                        (a starting point for a new declaration)
  components.py --fix-includes [--root DIR]
                                        rewrites, in lib/, app/, tests/ and bench/, every bare
                                        include of another component's header (and every form's
                                        <header>) as "<component>/<header>.h"
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".cpp", ".ui")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
UI_HEADER_RE = re.compile(r"<header>([^<]+)</header>")
DECLARATION_RE = re.compile(r"virelo_component\s*\(([^)]*)\)", re.DOTALL)
ROOM_RE = re.compile(r"virelo_app_room\s*\(([^)]*)\)", re.DOTALL)
LAYERS_RE = re.compile(r"set\s*\(\s*VIRELO_LAYERS\b([^)]*)\)", re.DOTALL)
COMMENT_RE = re.compile(r"#[^\n]*")


def read_cmake(path):
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        return COMMENT_RE.sub("", f.read())


def read_layers(lib):
    """The layer folders of lib/, from the ground up, as lib/CMakeLists.txt lists them."""
    text = read_cmake(os.path.join(lib, "CMakeLists.txt"))
    match = LAYERS_RE.search(text or "")
    return match.group(1).split() if match else []


def read_declaration(folder, regex=DECLARATION_RE):
    """Returns (name, depends) from folder/CMakeLists.txt, or None when there is none."""
    text = read_cmake(os.path.join(folder, "CMakeLists.txt"))
    if text is None:
        return None
    match = regex.search(text)
    if not match:
        return None
    words = match.group(1).split()
    if not words:
        return None
    name, depends, section = words[0], [], None
    for word in words[1:]:
        if word in ("DEPENDS", "LIBS"):
            section = word
        elif section == "DEPENDS":
            depends.append(word)
    return name, depends


def subfolders(folder):
    return sorted(d for d in os.listdir(folder)
                  if os.path.isdir(os.path.join(folder, d)) and not d.startswith("."))


def component_folders(lib):
    """Maps each component to its folder relative to lib/ ("<layer>/<component>")."""
    return {comp: f"{layer}/{comp}" for layer in subfolders(lib)
            for comp in subfolders(os.path.join(lib, layer))}


def source_files(folder):
    for base, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(base, name)


def includes_of(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    regex = UI_HEADER_RE if path.endswith(".ui") else INCLUDE_RE
    for match in regex.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        yield line, match.group(1).strip()


def header_owners(lib, components):
    """Maps a header's bare name to the components that hold a header of that name."""
    owners = {}
    for comp in components:
        for path in source_files(os.path.join(lib, components[comp])):
            if path.endswith(".h"):
                owners.setdefault(os.path.basename(path), set()).add(comp)
    return owners


def find_cycle(graph):
    """Returns one cycle of the graph as a list of names, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for dep in graph.get(node, ()):
            if state.get(dep) == "open":
                return stack[stack.index(dep):] + [dep]
            if dep not in state:
                found = visit(dep)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def longest_paths(graph):
    """Each node's longest dependency path (0 for a node that depends on nothing)."""
    levels = {}

    def level(node, seen=()):
        if node not in levels:
            deps = [d for d in graph.get(node, ()) if d in graph and d not in seen]
            levels[node] = 1 + max((level(d, seen + (node,)) for d in deps), default=-1)
        return levels[node]

    for node in graph:
        level(node)
    return levels


def check_rooms(root, problems):
    """The program's rooms app/<room>/: declared, without cycle, each including only the
    headers of the rooms it declares."""
    app = os.path.join(root, "app")
    if not os.path.isdir(app):
        return {}
    rooms = subfolders(app)
    declared = {}
    for room in rooms:
        decl = read_declaration(os.path.join(app, room), ROOM_RE)
        if decl is None:
            problems.append(f"app/{room}: no virelo_app_room({room} DEPENDS ...) in its CMakeLists.txt")
            continue
        name, depends = decl
        if name != room:
            problems.append(f"app/{room}/CMakeLists.txt: declares '{name}', the folder is '{room}'")
        for dep in depends:
            if dep not in rooms:
                problems.append(f"app/{room}: declares '{dep}', which is no room folder")
        declared[room] = depends
    cycle = find_cycle({r: [d for d in deps if d != r] for r, deps in declared.items()})
    if cycle:
        problems.append("declared rooms have a cycle: " + " -> ".join(cycle))
    owner = {}
    for room in rooms:
        for path in source_files(os.path.join(app, room)):
            if path.endswith(".h"):
                owner.setdefault(os.path.basename(path), set()).add(room)
    for room in rooms:
        allowed = set(declared.get(room, ())) | {room}
        for path in source_files(os.path.join(app, room)):
            rel = os.path.relpath(path, root)
            for line, inc in includes_of(path):
                if "/" in inc:
                    continue
                holders = owner.get(inc, set())
                if holders and not holders & allowed:
                    problems.append(f"{rel}:{line}: includes \"{inc}\" of the room "
                                    + " or ".join(sorted(holders)) + f", which app/{room} does not declare")
    return declared


def scan(root):
    """Returns (declarations, problems, used) for the tree at root."""
    lib = os.path.join(root, "lib")
    components = component_folders(lib)
    owners = header_owners(lib, components)
    declarations = {}
    problems = []
    layers = read_layers(lib)
    for layer in subfolders(lib):
        if layer not in layers:
            problems.append(f"lib/{layer}: a layer folder that VIRELO_LAYERS in lib/CMakeLists.txt does not list")
    rank = {comp: layers.index(folder.split("/")[0]) for comp, folder in components.items()
            if folder.split("/")[0] in layers}

    def higher(comp, target):
        return comp in rank and target in rank and rank[target] > rank[comp]
    for comp in sorted(components):
        decl = read_declaration(os.path.join(lib, components[comp]))
        if decl is None:
            problems.append(f"lib/{components[comp]}: no virelo_component({comp} DEPENDS ...) in its CMakeLists.txt")
            continue
        name, depends = decl
        if name != comp:
            problems.append(f"lib/{components[comp]}/CMakeLists.txt: declares '{name}', the folder is '{comp}'")
        declarations[comp] = depends
    for comp, depends in declarations.items():
        for dep in depends:
            if dep not in components:
                problems.append(f"lib/{components[comp]}: declares '{dep}', which is no component folder")
            elif dep == comp:
                problems.append(f"lib/{components[comp]}: declares itself")
            elif higher(comp, dep):
                problems.append(f"lib/{components[comp]}: declares {dep}, of the higher layer "
                                f"{components[dep].split('/')[0]}")
    cycle = find_cycle({c: [d for d in deps if d != c] for c, deps in declarations.items()})
    if cycle:
        problems.append("declared graph has a cycle: " + " -> ".join(cycle))

    used = {comp: set() for comp in components}
    for comp in sorted(components):
        folder = os.path.join(lib, components[comp])
        declared = set(declarations.get(comp, ()))
        for path in source_files(folder):
            rel = os.path.relpath(path, root)
            here = os.path.dirname(path)
            for line, inc in includes_of(path):
                where = f"{rel}:{line}"
                parts = inc.split("/")
                if len(parts) >= 2 and parts[0] in components:
                    target = parts[0]
                    if not os.path.isfile(os.path.join(lib, components[target], *parts[1:])):
                        problems.append(f"{where}: includes \"{inc}\", which does not exist")
                        continue
                    if target == comp:
                        continue
                    used[comp].add(target)
                    if higher(comp, target):
                        problems.append(f"{where}: includes \"{inc}\" of the higher layer "
                                        f"{components[target].split('/')[0]} (lib/{components[comp]})")
                    if target not in declared:
                        problems.append(f"{where}: includes \"{inc}\" but lib/{components[comp]} does not declare {target}")
                    continue
                if os.path.isfile(os.path.join(here, inc)) or inc.startswith("ui_") or inc.startswith("moc_"):
                    continue
                others = owners.get(os.path.basename(inc), set()) - {comp}
                if others and "/" not in inc:
                    for target in sorted(others):
                        used[comp].add(target)
                    problems.append(f"{where}: includes \"{inc}\" by its bare name; write "
                                    + " or ".join(f"\"{t}/{inc}\"" for t in sorted(others)))
    # The program, the tests and the benchmarks sit above every component, but name the
    # component of each framework header they include all the same.
    for top in ("app", "tests", "bench"):
        for path in source_files(os.path.join(root, top)):
            rel = os.path.relpath(path, root)
            here = os.path.dirname(path)
            for line, inc in includes_of(path):
                if "/" in inc or os.path.isfile(os.path.join(here, inc)):
                    continue
                others = owners.get(inc, set())
                if others:
                    problems.append(f"{rel}:{line}: includes \"{inc}\" by its bare name; write "
                                    + " or ".join(f"\"{t}/{inc}\"" for t in sorted(others)))
    check_rooms(root, problems)
    return declarations, problems, used


def layer_table(root, declarations):
    """Lines of the layer table: each layer from the ground up, its components with the
    longest dependency path of each."""
    lib = os.path.join(root, "lib")
    components = component_folders(lib)
    levels = longest_paths(declarations)
    lines = []
    for layer in read_layers(lib):
        members = sorted((c for c, f in components.items() if f.split("/")[0] == layer),
                         key=lambda c: (levels.get(c, 0), c))
        lines.append(f"{layer}: " + " ".join(f"{c}({levels.get(c, 0)})" for c in members))
    return lines


def fix_includes(root):
    """Rewrites bare includes of another component's header; returns the files changed."""
    lib = os.path.join(root, "lib")
    owners = header_owners(lib, component_folders(lib))
    include_re = re.compile(r'(#\s*include\s*")([^"/]+\.h)(")')
    form_re = re.compile(r"(<header>)([^<>/]+\.h)(</header>)")
    changed = []
    for top in ("lib", "app", "tests", "bench"):
        for path in source_files(os.path.join(root, top)):
            here = os.path.dirname(path)

            def qualify(match):
                name = match.group(2)
                found = owners.get(name, set())
                if os.path.isfile(os.path.join(here, name)) or len(found) != 1:
                    return match.group(0)
                return match.group(1) + next(iter(found)) + "/" + name + match.group(3)

            with open(path, encoding="utf-8") as f:
                text = f.read()
            new = (form_re if path.endswith(".ui") else include_re).sub(qualify, text)
            if new != text:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new)
                changed.append(os.path.relpath(path, root))
    return changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true")
    mode.add_argument("--used", action="store_true")
    mode.add_argument("--layers", action="store_true")
    mode.add_argument("--fix-includes", action="store_true")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    if args.fix_includes:
        for path in fix_includes(root):
            print(f"rewrote {path}")
        return 0
    declarations, problems, used = scan(root)
    if args.check:
        for problem in problems:
            print(problem, file=sys.stderr)
        if problems:
            print(f"component check: {len(problems)} problem(s)", file=sys.stderr)
            return 1
        print(f"component check: {len(declarations)} components, graph without cycle, every include declared,"
              " no include of a higher layer, every room's include declared")
        return 0
    if args.layers:
        for line in layer_table(root, declarations):
            print(line)
        return 0
    table = used if args.used else declarations
    for comp in sorted(table):
        print(f"{comp}: {' '.join(sorted(table[comp]))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
