"""Runs tools/upgrade-content-keys on small documents written in the format's old keys."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "upgrade-content-keys"

REFERENCE = """\
---@class Object
---@field name string
Object = {}

---@class Component : Object
Component = {}

---@class Behaviour : Component
Behaviour = {}

---@class GameObject : Object
GameObject = {}

---@class Transform : Component
Transform = {}

---@class Animation : Behaviour
Animation = {}

---@class Light : Behaviour, ISomething
---@field type LightType
---@field intensity number
Light = {}

---@class BindBaseListener : Behaviour
---@field id string
BindBaseListener = {}

---@class BindIntToGameObjectActive : BindBaseListener
---@field key string
BindIntToGameObjectActive = {}

---@class Rig : Behaviour
---@field target GameObject?
---@field items List<Rig.Item>
Rig = {}

---@class Rig.Item
---@field type ItemKind
---@field target GameObject?
Rig.Item = {}
"""


class UpgradeContentKeysTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        (self.root / "reference.lua").write_text(REFERENCE)

    def tearDown(self):
        self.folder.cleanup()

    def upgrade(self, name, text):
        file = self.root / name
        file.write_text(textwrap.dedent(text))
        result = subprocess.run([sys.executable, str(TOOL), "--reference",
                                 str(self.root / "reference.lua"), str(file)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        return file.read_text()

    def test_a_template_moves_to_the_new_keys_and_keeps_its_layout(self):
        old = """\
            {"type": "GameObject", "id": 1, "name": "Lamp",
             "components": [
               {"type": "Transform", "id": 2},
               {"type": "Light", "lightType": "Point", "intensity": 2},
               {"type": "BindIntToGameObjectActive", "id": 3, "dataKey": "lit", "key": "on"},
               {"type": "Rig", "target": {"ref": 1},
                "items": [{"type": "Animation", "target": {"ref": 4}}]}],
             "children": [{"type": "GameObject", "id": 4, "name": "Glow",
                           "sprite": {"asset": "assets/game/glow.sprite.json"}}]}
            """
        new = """\
            {"$type": "GameObject", "$id": 1, "name": "Lamp",
             "components": [
               {"$type": "Transform", "$id": 2},
               {"$type": "Light", "type": "Point", "intensity": 2},
               {"$type": "BindIntToGameObjectActive", "$id": 3, "id": "lit", "key": "on"},
               {"$type": "Rig", "target": {"$ref": 1},
                "items": [{"type": "Animation", "target": {"$ref": 4}}]}],
             "children": [{"$type": "GameObject", "$id": 4, "name": "Glow",
                           "sprite": {"$asset": "assets/game/glow.sprite.json"}}]}
            """
        self.assertEqual(self.upgrade("lamp.template.json", old), textwrap.dedent(new))
        # Run again, it changes nothing.
        self.assertEqual(self.upgrade("lamp.template.json", new), textwrap.dedent(new))

    def test_plain_data_and_raw_strings(self):
        plain = '{"servers": [{"id": 1, "type": "open", "ref": {"ref": 2}}]}\n'
        self.assertEqual(self.upgrade("server_list.json", plain), plain)
        source = '''\
            auto text = R"({"type": "GameObject", "components": [{"type": "Transform"}]})";
            auto other = "{\\"type\\": \\"GameObject\\"}";
            auto reference = R"json({"ref": 3})json";
            '''
        self.assertEqual(self.upgrade("LampTest.cpp", source), textwrap.dedent('''\
            auto text = R"({"$type": "GameObject", "components": [{"$type": "Transform"}]})";
            auto other = "{\\"type\\": \\"GameObject\\"}";
            auto reference = R"json({"$ref": 3})json";
            '''))


if __name__ == "__main__":
    unittest.main()
