<?php
function fourth() {}
