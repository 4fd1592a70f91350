<?php
class Open {
  function inside() { return 1; }
$s = "unclosed string; function notSeen() {}
