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
    write(root, "lib/ground/base/CMakeLists.txt", "virelo_component(base)\n")
    write(root, "lib/ground/base/base.h", "#pragma once\n")
    write(root, "lib/ground/base/base.cpp", '#include "base.h"\n')
    write(root, "lib/floor/upper/CMakeLists.txt", "# the upper floor\nvirelo_component(upper\n  DEPENDS base)\n")
    write(root, "lib/floor/upper/upper.h", '#pragma once\n#include "base/base.h"\n')
    write(root, "lib/floor/upper/upper.cpp", '#include "upper.h"\n#include "ui_upper.h"\n#include <QString>\n')
    write(root, "lib/floor/upper/upper.ui", "<ui><customwidgets><customwidget><header>base/base.h</header>"
                                       "</customwidget></customwidgets></ui>\n")
    write(root, "app/main.cpp", '#include "upper/upper.h"\n#include "window.h"\n')
    write(root, "app/window.h", "#pragma once\n")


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

    def test_fix_includes_qualifies_bare_includes(self):
        with tempfile.TemporaryDirectory() as root:
            good_tree(root)
            write(root, "lib/floor/upper/upper.cpp", '#include "upper.h"\n#include "base.h"\n#include <QString>\n')
            write(root, "lib/floor/upper/upper.ui", "<header>base.h</header>\n")
            write(root, "app/main.cpp", '#include "upper.h"\n#include "window.h"\n')
            self.assertEqual(self.run_checker(root, "--check").returncode, 1)
            result = self.run_checker(root, "--fix-includes")
            self.assertEqual(result.returncode, 0, result.stderr)
            check = self.run_checker(root, "--check")
            self.assertEqual(check.returncode, 0, check.stderr)
            with open(os.path.join(root, "lib/floor/upper/upper.cpp"), encoding="utf-8") as f:
                self.assertEqual(f.read(), '#include "upper.h"\n#include "base/base.h"\n#include <QString>\n')
            with open(os.path.join(root, "app/main.cpp"), encoding="utf-8") as f:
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
        self.check_fails(lambda root: write(root, "app/main.cpp", '#include "upper.h"\n'),
                         'app/main.cpp:1: includes "upper.h" by its bare name')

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


if __name__ == "__main__":
    unittest.main()
