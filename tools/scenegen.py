"""Shared helpers of the scene generators: objects, components, references, looks, assets.

A generator appends objects with obj(), writes data assets with write_json() and finally the scene
with save_scene().
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "content", "resources")

objects = []


def obj(id, name, parent=None, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), components=(), layer="Default",
        tag="Untagged", active=True):
    objects.append({"id": id, "name": name, "parent": parent, "active": active, "layer": layer, "tag": tag,
                    "transform": {"position": list(pos), "rotation": list(rot), "scale": list(scale)},
                    "components": list(components)})
    return id


def comp(type, **fields):
    return {"type": type, "enabled": True, "fields": fields}


def ref(id, component=None):
    return {"ref": id, "component": component} if component else {"ref": id}


def asset(path):
    return {"asset": path}


def looks(shape, size, material, offset=(0, 0, 0), shadow=True):
    return [comp("engine.MeshShape", shape=shape, size=list(size), offset=list(offset), castShadow=shadow),
            comp("engine.Renderer", material=asset("materials/" + material), color=[1, 1, 1, 1])]


def write_json(path, data):
    with open(os.path.join(RES, path + ".json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def save_scene(name):
    with open(os.path.join(ROOT, "content", "scenes", name + ".json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")
    print("content/scenes/%s.json: %d objects" % (name, len(objects)))
