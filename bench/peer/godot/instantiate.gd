# 5,000 instances of a packed scene of 20 nodes (a root, four branches of three leaves and three
# loose children), each put into the scene tree, as an instantiated template is in ours, and
# freed at once; prints the cost of one in microseconds.
extends SceneTree

const COUNT = 5000
const WARM_UP = 500

func add(parent, owner):
	var node = Spatial.new()
	parent.add_child(node)
	node.owner = owner
	return node

func _init():
	var top = Spatial.new()
	for branch in 4:
		var node = add(top, top)
		for leaf in 3:
			add(node, top)
	for loose in 3:
		add(top, top)
	var packed = PackedScene.new()
	packed.pack(top)
	for i in WARM_UP:
		var copy = packed.instance()
		root.add_child(copy)
		copy.free()
	var start = OS.get_ticks_usec()
	for i in COUNT:
		var copy = packed.instance()
		root.add_child(copy)
		copy.free()
	var spent = OS.get_ticks_usec() - start
	print("instantiate us_each %.3f" % [float(spent) / COUNT])
	top.free()
	quit()
