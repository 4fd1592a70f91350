<?php
class Second {}
