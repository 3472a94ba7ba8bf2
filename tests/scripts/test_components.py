#!/usr/bin/env python3
"""scripts/components.py --check against small trees that each break one rule."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "components.py")


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def good_tree(root):
    write(root, "lib/CMakeLists.txt", "# from the ground up\nset(VIRELO_LAYERS\n  ground\n  floor\n)\n")
    write(root, "lib/ground/base/CMakeLists.txt", "virelo_component(base)\n")
    write(root, "lib/ground/base/base.h", "#pragma once\n")
    write(root, "lib/ground/base/base.cpp", '#include "base.h"\n')
    write(root, "lib/floor/upper/CMakeLists.txt", "# the upper floor\nvirelo_component(upper\n  DEPENDS base)\n")
    write(root, "lib/floor/upper/upper.h", '#pragma once\n#include "base/base.h"\n')
    write(root, "lib/floor/upper/upper.cpp", '#include "upper.h"\n#include "ui_upper.h"\n#include <QString>\n')
    write(root, "lib/floor/upper/upper.ui", "<ui><customwidgets><customwidget><header>base/base.h</header>"
                                       "</customwidget></customwidgets></ui>\n")
    write(root, "app/start/CMakeLists.txt", "virelo_app_room(start DEPENDS rooms)\n")
    write(root, "app/start/main.cpp", '#include "upper/upper.h"\n#include "window.h"\n#include "start.h"\n')
    write(root, "app/start/start.h", "#pragma once\n")
    write(root, "app/rooms/CMakeLists.txt", "virelo_app_room(rooms)\n")
    write(root, "app/rooms/window.h", "#pragma once\n")
    write(root, "app/rooms/window.cpp", '#include "window.h"\n#include "base/base.h"\n')


class ComponentCheck(unittest.TestCase):
    def run_checker(self, root, *extra):
        return subprocess.run([sys.executable, CHECKER, "--root", root, *extra],
                              capture_output=True, text=True)

    def check_fails(self, change, expected):
        with tempfile.TemporaryDirectory() as root:
            good_tree(root)
            change(root)
            result = self.run_checker(root, "--check")
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            self.assertIn(expected, result.stderr)

    def test_good_tree_passes_and_lists_declarations(self):
        with tempfile.TemporaryDirectory() as root:
            good_tree(root)
            result = self.run_checker(root, "--check")
            self.assertEqual(result.returncode, 0, result.stderr)
            listing = self.run_checker(root)
            self.assertEqual(listing.stdout.splitlines(), ["base: ", "upper: base"])
            layers = self.run_checker(root, "--layers")
            self.assertEqual(layers.stdout.splitlines(), ["ground: base(0)", "floor: upper(1)"])

    def test_fix_includes_qualifies_bare_includes(self):
        with tempfile.TemporaryDirectory() as root:
            good_tree(root)
            write(root, "lib/floor/upper/upper.cpp", '#include "upper.h"\n#include "base.h"\n#include <QString>\n')
            write(root, "lib/floor/upper/upper.ui", "<header>base.h</header>\n")
            write(root, "app/start/main.cpp", '#include "upper.h"\n#include "window.h"\n')
            self.assertEqual(self.run_checker(root, "--check").returncode, 1)
            result = self.run_checker(root, "--fix-includes")
            self.assertEqual(result.returncode, 0, result.stderr)
            check = self.run_checker(root, "--check")
            self.assertEqual(check.returncode, 0, check.stderr)
            with open(os.path.join(root, "lib/floor/upper/upper.cpp"), encoding="utf-8") as f:
                self.assertEqual(f.read(), '#include "upper.h"\n#include "base/base.h"\n#include <QString>\n')
            with open(os.path.join(root, "app/start/main.cpp"), encoding="utf-8") as f:
                self.assertEqual(f.read(), '#include "upper/upper.h"\n#include "window.h"\n')

    def test_undeclared_include_fails(self):
        self.check_fails(lambda root: write(root, "lib/ground/base/base.cpp", '#include "upper/upper.h"\n'),
                         'lib/ground/base/base.cpp:1: includes "upper/upper.h" but lib/ground/base does not declare upper')

    def test_undeclared_form_header_fails(self):
        self.check_fails(lambda root: write(root, "lib/ground/base/base.ui", "<header>upper/upper.h</header>\n"),
                         "lib/ground/base does not declare upper")

    def test_bare_include_of_another_component_fails(self):
        self.check_fails(lambda root: write(root, "lib/floor/upper/upper.cpp", '#include "base.h"\n'),
                         'includes "base.h" by its bare name; write "base/base.h"')

    def test_bare_include_in_the_program_fails(self):
        self.check_fails(lambda root: write(root, "app/start/main.cpp", '#include "upper.h"\n'),
                         'app/start/main.cpp:1: includes "upper.h" by its bare name')

    def test_missing_header_fails(self):
        self.check_fails(lambda root: write(root, "lib/floor/upper/upper.cpp", '#include "base/gone.h"\n'),
                         'includes "base/gone.h", which does not exist')

    def test_cycle_fails(self):
        self.check_fails(lambda root: write(root, "lib/ground/base/CMakeLists.txt", "virelo_component(base DEPENDS upper)\n"),
                         "declared graph has a cycle: base -> upper -> base")

    def test_folder_without_declaration_fails(self):
        self.check_fails(lambda root: write(root, "lib/floor/newone/newone.h", "#pragma once\n"),
                         "lib/floor/newone: no virelo_component(newone DEPENDS ...)")

    def test_unknown_dependency_fails(self):
        self.check_fails(lambda root: write(root, "lib/floor/upper/CMakeLists.txt", "virelo_component(upper DEPENDS base nowhere)\n"),
                         "declares 'nowhere', which is no component folder")

    def test_wrong_name_fails(self):
        self.check_fails(lambda root: write(root, "lib/floor/upper/CMakeLists.txt", "virelo_component(other DEPENDS base)\n"),
                         "declares 'other', the folder is 'upper'")


    def test_include_of_a_higher_layer_fails(self):
        # Declared and without cycle, but the ground reaches up a floor.
        def change(root):
            write(root, "lib/floor/upper/CMakeLists.txt", "virelo_component(upper)\n")
            write(root, "lib/floor/upper/upper.h", "#pragma once\n")
            write(root, "lib/ground/base/CMakeLists.txt", "virelo_component(base DEPENDS upper)\n")
            write(root, "lib/ground/base/base.cpp", '#include "base.h"\n#include "upper/upper.h"\n')
        self.check_fails(change, 'lib/ground/base/base.cpp:2: includes "upper/upper.h" of the higher layer floor')

    def test_declaring_a_higher_layer_fails(self):
        def change(root):
            write(root, "lib/floor/upper/CMakeLists.txt", "virelo_component(upper)\n")
            write(root, "lib/floor/upper/upper.h", "#pragma once\n")
            write(root, "lib/ground/base/CMakeLists.txt", "virelo_component(base DEPENDS upper)\n")
        self.check_fails(change, "lib/ground/base: declares upper, of the higher layer floor")

    def test_layer_folder_not_listed_fails(self):
        self.check_fails(lambda root: write(root, "lib/attic/old/CMakeLists.txt", "virelo_component(old)\n"),
                         "lib/attic: a layer folder that VIRELO_LAYERS in lib/CMakeLists.txt does not list")

    def test_room_including_an_undeclared_room_fails(self):
        # The rooms room reaches back into start, which it does not declare.
        self.check_fails(lambda root: write(root, "app/rooms/window.cpp", '#include "window.h"\n#include "start.h"\n'),
                         'app/rooms/window.cpp:2: includes "start.h" of the room start, which app/rooms does not declare')

    def test_room_cycle_and_missing_declaration_fail(self):
        self.check_fails(lambda root: write(root, "app/rooms/CMakeLists.txt", "virelo_app_room(rooms DEPENDS start)\n"),
                         "declared rooms have a cycle")
        self.check_fails(lambda root: write(root, "app/extra/extra.h", "#pragma once\n"),
                         "app/extra: no virelo_app_room(extra DEPENDS ...)")

if __name__ == "__main__":
    unittest.main()
