-- Configuration values that the scripts read by key.
return {}
