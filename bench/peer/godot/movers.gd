# 10,000 nodes whose _process sets their translation, one step a frame; prints the cost of a
# frame in milliseconds (the best and the median of the measured frames).
extends SceneTree

const COUNT = 10000
const WARM_UP = 60
const MEASURED = 300

var frames = []
var last = 0

func _init():
	var mover = GDScript.new()
	mover.source_code = "extends Spatial\n" + \
		"var step = Vector3(0.001, 0, 0)\n" + \
		"func _process(_delta):\n" + \
		"\ttranslation = translation + step\n"
	mover.reload()
	for i in COUNT:
		var node = Spatial.new()
		node.set_script(mover)
		root.add_child(node)

func _idle(_delta):
	var now = OS.get_ticks_usec()
	if last != 0:
		frames.append(now - last)
	last = now
	if frames.size() >= WARM_UP + MEASURED:
		var measured = frames.slice(WARM_UP, frames.size() - 1)
		measured.sort()
		print("movers best_ms %.3f median_ms %.3f" % [measured[0] / 1000.0, measured[measured.size() / 2] / 1000.0])
		quit()
	return false
