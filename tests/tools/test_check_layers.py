"""Runs tools/check-layers on small made-up trees."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "check-layers"


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text=""):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(textwrap.dedent(text))

    def library(self, folder, call, files=None):
        self.write(f"src/{folder}/CMakeLists.txt", call + "\n")
        for name, includes in (files or {}).items():
            self.write(f"src/{folder}/{name}",
                       "".join(f'#include "{include}"\n' for include in includes))

    def check(self):
        result = subprocess.run([sys.executable, str(TOOL), "--root", str(self.root)],
                                capture_output=True, text=True)
        return result.returncode, result.stderr

    def assertPasses(self):
        code, errors = self.check()
        self.assertEqual(code, 0, errors)

    def assertFails(self, *fragments):
        code, errors = self.check()
        self.assertNotEqual(code, 0, "the check passed")
        for fragment in fragments:
            self.assertIn(fragment, errors)
        return errors

    def three_layers(self):
        self.library("engine/core", "vantor_library(NAME core DEPS PkgConfig::FMT)",
                     {"Ref.h": ["engine/core/Error.h"], "Error.h": [],
                      "Ref.cpp": ["engine/core/Ref.h", "Local.h"], "Local.h": []})
        self.library("engine/scene", "vantor_library(NAME scene DEPS vantor_core)",
                     {"Scene.h": ["engine/core/Ref.h", "fmt/format.h"],
                      "Scene.cpp": ["engine/scene/Scene.h"]})
        self.library("ui", "vantor_library(\n  NAME ui  # the interface\n  DEPS\n"
                           "    vantor_scene\n)",
                     {"Button.h": ["engine/scene/Scene.h", "engine/core/Error.h"]})

    def test_layers_that_point_downward_pass(self):
        self.three_layers()
        self.write("src/CMakeLists.txt", "add_subdirectory(engine)\n")
        self.write("tests/engine/scene/SceneTest.cpp", '#include "engine/scene/Scene.h"\n'
                   '#include "support/TestApp.h"\n')
        self.write("tests/support/TestApp.h", '#include "ui/Button.h"\n')
        self.assertPasses()

    def test_an_upward_include_names_the_file_and_the_fix(self):
        self.three_layers()
        self.write("src/engine/scene/Scene.cpp", '#include "engine/scene/Scene.h"\n\n'
                   '#include "ui/Button.h"\n')
        self.assertFails("src/engine/scene/Scene.cpp:3", '"ui/Button.h"', "library 'scene'",
                         "vantor_ui under DEPS in src/engine/scene/CMakeLists.txt",
                         "the libraries' includes form a cycle: scene -> ui -> scene")

    def test_a_declared_cycle_fails(self):
        self.library("a", "vantor_library(NAME a DEPS vantor_b)")
        self.library("b", "vantor_library(NAME b PRIVATE_DEPS vantor_c)")
        self.library("c", "vantor_library(NAME c DEPS vantor_a)")
        self.assertFails("the declared dependencies form a cycle: a -> b -> c -> a",
                         "src/a/CMakeLists.txt lists vantor_b",
                         "src/c/CMakeLists.txt lists vantor_a")

    def test_a_library_that_depends_on_itself_is_a_cycle(self):
        self.library("a", "vantor_library(NAME a DEPS vantor_a)")
        self.assertFails("cycle: a -> a")

    def test_private_dependencies_stay_private(self):
        self.library("low", "vantor_library(NAME low)", {"Low.h": []})
        self.library("mid", "vantor_library(NAME mid PRIVATE_DEPS vantor_low)",
                     {"Mid.cpp": ["low/Low.h"], "Mid.h": []})
        self.library("top", "vantor_library(NAME top DEPS vantor_mid)", {"Top.cpp": ["mid/Mid.h"]})
        self.assertPasses()

        self.write("src/mid/Mid.h", '#include "low/Low.h"\n')
        self.assertFails("src/mid/Mid.h:1", "PRIVATE_DEPS only")

        self.write("src/mid/Mid.h", "")
        self.write("src/top/Top.cpp", '#include "low/Low.h"\n')
        self.assertFails("src/top/Top.cpp:1", "library 'top' does not depend on it")

    def test_tests_may_use_their_test_dependencies(self):
        self.library("low", "vantor_library(NAME low)", {"Low.h": []})
        self.library("high", "vantor_library(NAME high DEPS vantor_low)", {"High.h": []})
        self.write("tests/low/LowTest.cpp", '#include "low/Low.h"\n#include "high/High.h"\n')
        self.assertFails("tests/low/LowTest.cpp:2", "a test of library 'low'", "TEST_DEPS")

        self.library("low", "vantor_library(NAME low TEST_DEPS vantor_high)", {"Low.h": []})
        self.assertPasses()

    def test_mistakes_in_the_declarations_are_named(self):
        self.library("a", "vantor_library(NAME a DEPS vantor_missing)")
        self.library("b", "vantor_library(NAME a)")
        self.library("c", "vantor_library(DEPS vantor_a)")
        self.write("src/loose/Loose.h")
        self.library("d", "vantor_library(NAME d)", {"D.cpp": ["loose/Loose.h"]})
        self.assertFails("src/a/CMakeLists.txt: library 'a' depends on vantor_missing",
                         "src/b/CMakeLists.txt: library 'a' is already declared in "
                         "src/a/CMakeLists.txt",
                         "src/c/CMakeLists.txt: vantor_library needs exactly one NAME",
                         "src/loose/Loose.h is in a folder without a library",
                         "src/d/D.cpp includes \"loose/Loose.h\", which is in a folder without")


if __name__ == "__main__":
    unittest.main()
